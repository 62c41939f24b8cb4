in vec4 vColor;
out vec4 fragment;

#ifdef TEXTURE
uniform sampler2D uTexture;
in vec2 vUv;
in vec3 vAdded;
#endif
#ifdef DISTANCE_FIELD
uniform vec4 uOutlineColor; // premultiplied
uniform float uOutlineWidth;
#endif

void main() {
#if defined(DISTANCE_FIELD)
    float inside = texture(uTexture, vUv).r - 0.5;
    float pixel = max(fwidth(inside), 1e-4);
    float fill = clamp(inside / pixel + 0.5, 0.0, 1.0);
    float outline = clamp((inside + uOutlineWidth) / pixel + 0.5, 0.0, 1.0) - fill;
    fragment = vec4(vColor.rgb + vAdded, vColor.a) * fill + uOutlineColor * (outline * vColor.a);
#elif defined(TEXTURE)
    vec4 texel = texture(uTexture, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5)
        discard;
    texel /= texel.a;
#endif
    fragment = texel * vColor + vec4(vAdded * texel.a, 0.0);
#else
    fragment = vColor;
#endif
}
