#version 300 es
// Also "Sprites/ImageGrey", which sets `grey`, and "Sprites/Additive", whose tint has no alpha.
precision highp float;

uniform highp sampler2D atlas;

in vec2 uv;
in vec4 tint;
flat in float grey;
out vec4 pixel;

// Three quarters of the luminance: what cannot be used is dimmer too.
const vec3 greyWeights = 0.75 * vec3(0.299, 0.587, 0.114);

void main() {
    vec4 color = texture(atlas, uv) * tint;
    pixel = vec4(grey > 0.5 ? vec3(dot(color.rgb, greyWeights)) : color.rgb, color.a);
}
