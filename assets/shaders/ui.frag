in vec4 vColor; // premultiplied
#if defined(PICTURE) || defined(GLYPHS)
uniform sampler2D picture;
in vec2 vUv;
#endif
#ifdef GLYPHS
flat in vec2 vEdge; // the field's value at the edge, and pixels to one unit of the field
#endif

out vec4 fragment;

void main() {
#if defined(PICTURE)
    fragment = vColor * texture(picture, vUv);
#elif defined(GLYPHS)
    fragment = vColor * clamp((texture(picture, vUv).r - vEdge.x) * vEdge.y + 0.5, 0.0, 1.0);
#else
    fragment = vColor;
#endif
}
