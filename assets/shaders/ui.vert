layout(location = 0) in vec2 position; // in pixels
layout(location = 1) in vec4 uvAndEdge;
layout(location = 2) in vec4 color;

uniform vec2 screenSize;

out vec4 vColor;
#ifndef PLAIN
out vec2 vUv;
#endif
#if defined(GLYPHS) || defined(ROUNDED)
flat out vec2 vEdge;
#endif

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = color;
#ifndef PLAIN
    vUv = uvAndEdge.xy;
#endif
#if defined(GLYPHS) || defined(ROUNDED)
    vEdge = uvAndEdge.zw;
#endif
}
