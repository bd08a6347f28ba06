#version 300 es
// Runs a sprite that repeats from left to right; to the left when the speed is positive.
precision highp float;

uniform highp sampler2D atlas;
uniform float time;
uniform vec4 spriteRegion;
uniform vec2 spriteSize;
uniform float _Speed;
uniform float _GlowAlpha;

in vec2 uv;
in vec4 tint;
out vec4 pixel;

const float pixelsPerSpeed = 4.0;
const vec3 glow = vec3(1.0, 0.62, 0.12);

void main() {
    float travelled = fract(time * _Speed * pixelsPerSpeed / spriteSize.x);
    float along = fract((uv.x - spriteRegion.x) / spriteRegion.z + travelled);
    vec4 color = texture(atlas, vec2(spriteRegion.x + along * spriteRegion.z, uv.y)) * tint;
    // What is bright already lights up most, so the pattern stays readable.
    vec3 light = glow * (0.2 * color.a + 0.7 * max(color.r, color.g));
    pixel = vec4(color.rgb + _GlowAlpha * light, color.a);
}
