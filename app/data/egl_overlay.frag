#version 100
precision mediump float;

uniform sampler2D uTexture;
varying vec2 vTexCoord;

void main() {
    vec4 abgr = texture2D(uTexture, vTexCoord);
    // Overlay surfaces are BGRA in memory; uploaded as RGBA the channels arrive swapped.
    gl_FragColor = abgr.bgra;
}
