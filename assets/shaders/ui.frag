// One of PLAIN, ROUNDED, PICTURE and GLYPHS is defined.

in vec4 vColor; // premultiplied
#ifndef PLAIN
in vec2 vUv;
#endif
#if defined(GLYPHS) || defined(ROUNDED)
flat in vec2 vEdge;
#endif

uniform sampler2D picture;

out vec4 fragment;

void main() {
#if defined(ROUNDED)
    // vUv is the offset from a corner's centre, vEdge the inner and the outer radius.
    float radius = length(vUv);
    fragment = vColor * clamp(min(radius - vEdge.x, vEdge.y - radius) + 0.5, 0.0, 1.0);
#elif defined(PICTURE)
    fragment = vColor * texture(picture, vUv);
#elif defined(GLYPHS)
    // vEdge is the field's value at the edge, and the pixels to one unit of the field.
    fragment = vColor * clamp((texture(picture, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#else
    fragment = vColor;
#endif
}
