#version 300 es
// The image's colour everywhere but in a disc, whose rim is soft on the outside.
precision highp float;

uniform vec4 _Center;
uniform float _Slider;

in vec2 local;
in vec4 tint;
out vec4 pixel;

const float rimWidth = 24.0;

void main() {
    pixel = tint * smoothstep(_Slider, _Slider + rimWidth, distance(local, _Center.xy));
}
