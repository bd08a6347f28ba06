package scrapline;

/** The engine as the Java side of the app sees it. */
public final class Player {
    /** The app sets this before the game starts. */
    public static volatile Object currentActivity;

    /** Calls a method of a scene object at the start of the next frame. From any thread, once the game has started. */
    public static native void sendMessage(String object, String method, String text);

    private Player() {}
}
