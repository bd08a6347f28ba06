#version 300 es
// Shared by every shader. A fragment shader takes what it needs of the outputs, and may also declare the uniforms
// `time` (seconds), `spriteRegion` (its sprite's lower left corner and extent in the atlas), `spriteSize` (pixels)
// and parameters of its material, whose names begin with an underscore. All colours are premultiplied.

layout(location = 0) in vec2 cornerPixel;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerTint;
layout(location = 3) in float cornerGrey;

uniform vec2 viewport;
uniform vec4 localAxes;
uniform vec2 localOrigin;

out vec2 uv;
out vec4 tint;
flat out float grey;
// In the units of the object that is drawn, from its pivot.
out vec2 local;

void main() {
    uv = cornerUv;
    tint = cornerTint;
    grey = cornerGrey;
    local = localAxes.xy * cornerPixel.x + localAxes.zw * cornerPixel.y + localOrigin;
    gl_Position = vec4(cornerPixel / viewport * 2.0 - 1.0, 0.0, 1.0);
}
