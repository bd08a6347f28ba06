package com.f.a.b.c;

import scrapline.Player;

/** An Android side for the tests: it notes every call and pays for a video from a thread of its own. */
public class abc {
    private static abc bridge = new abc();

    public String params = "{\"bannerHeight\":50}";
    private String calls = "";

    public static void reset() {
        Player.currentActivity = new Object();
        bridge = new abc();
    }

    public static abc aa(Object activity) {
        if (activity == null || activity != Player.currentActivity)
            throw new IllegalArgumentException("not the current activity");
        return bridge;
    }

    public static String calls() { return bridge.calls; }

    public void cc(String request) throws InterruptedException {
        calls += "cc " + request + ";";
        Thread adverts = new Thread(() -> Player.sendMessage("SDKSupervisor", "ReceiveMessage",
                "{\"function\":\"receivedAdMsg\",\"msgType\":1,\"reward\":1}"));
        adverts.start();
        adverts.join();
    }

    public void vibrator() { calls += "vibrator;"; }
    public void hh(String report) { calls += "hh " + report + ";"; }
    public void ii() { calls += "ii;"; }
    public void jj() { calls += "jj;"; }
    public int nh() { return 84; }
    public String de() {
        calls += "de;";
        return "Gerät 🚗";
    }
    public void ff(String level) { throw new IllegalStateException("no level " + level); }

    public static int measure(String text) { return text.codePointCount(0, text.length()); }
    public static int measure(int number) { return -number; }
    public static boolean measure(boolean flag) { return !flag; }
}
