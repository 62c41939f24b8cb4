// Puts the 3D picture on the screen. Options: SMOOTH, FIND_EDGES, BLUR, BLOOM, GRADING, VIGNETTE.
// FIND_EDGES draws every pixel as it is and writes the depth 1 where SMOOTH would blend, 0 elsewhere, so that the
// SMOOTH pass after it, drawn at a depth between, is shaded only where an edge is.
uniform sampler2D uScene;
uniform sampler2D uBlurred;
uniform sampler2D uBloom;
uniform highp sampler3D uGrading;
uniform float uBlurShare;
uniform float uBloomIntensity;
uniform float uVignette;
uniform vec3 uGradingMap; // 1 / the brightest colour in the table; scale and offset to its texel centres

in vec2 vUv;
out vec4 fragment;

#if defined(SMOOTH) || defined(FIND_EDGES)
uniform vec2 uTexel; // one pixel of the scene

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// The pixel and the brightness of it and of its four neighbours, which are read as they are, unfiltered.
struct Cross {
    vec3 middle;
    float m, w, e, s, n;
    float lowest, highest;
};

Cross ReadCross() {
    Cross c;
#ifdef FIND_EDGES
    // The scene is sampled nearest here, at the pixels' centres: the same texels, by a cheaper road.
    c.middle = texture(uScene, vUv).rgb;
    c.w = Luma(texture(uScene, vUv - vec2(uTexel.x, 0.0)).rgb);
    c.e = Luma(texture(uScene, vUv + vec2(uTexel.x, 0.0)).rgb);
    c.s = Luma(texture(uScene, vUv - vec2(0.0, uTexel.y)).rgb);
    c.n = Luma(texture(uScene, vUv + vec2(0.0, uTexel.y)).rgb);
#else
    ivec2 last = textureSize(uScene, 0) - 1;
    ivec2 pixel = min(ivec2(vUv * vec2(last + 1)), last);
    c.middle = texelFetch(uScene, pixel, 0).rgb;
    c.w = Luma(texelFetch(uScene, max(pixel - ivec2(1, 0), 0), 0).rgb);
    c.e = Luma(texelFetch(uScene, min(pixel + ivec2(1, 0), last), 0).rgb);
    c.s = Luma(texelFetch(uScene, max(pixel - ivec2(0, 1), 0), 0).rgb);
    c.n = Luma(texelFetch(uScene, min(pixel + ivec2(0, 1), last), 0).rgb);
#endif
    c.m = Luma(c.middle);
    c.lowest = min(c.m, min(min(c.w, c.e), min(c.s, c.n)));
    c.highest = max(c.m, max(max(c.w, c.e), max(c.s, c.n)));
    return c;
}

bool IsEdge(Cross c) {
    return c.highest - c.lowest >= max(0.05, c.highest * 0.125);
}
#endif

#ifdef SMOOTH
// Where the brightness steps sharply, blends along the edge rather than across it; only the blend reads between
// pixels.
vec3 Smoothed() {
    Cross c = ReadCross();
    if (!IsEdge(c))
        return c.middle;
    float w = c.w, e = c.e, s = c.s, n = c.n, lowest = c.lowest, highest = c.highest;

    // At right angles to the slope of the brightness, stretched until its shorter side is a pixel long.
    vec2 along = vec2(s - n, e - w);
    float slack = max((w + e + s + n) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + slack), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (texture(uScene, vUv - along / 6.0).rgb + texture(uScene, vUv + along / 6.0).rgb);
    vec3 far = 0.5 * near + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
    float farLuma = Luma(far);
    // Reaching further may cross another edge; then the nearer blend is the safer.
    return farLuma < lowest || farLuma > highest ? near : far;
}
#endif

void main() {
#if defined(SMOOTH)
    vec3 color = Smoothed();
#elif defined(FIND_EDGES)
    Cross c = ReadCross();
    vec3 color = c.middle;
    gl_FragDepth = IsEdge(c) ? 1.0 : 0.0;
#else
    vec3 color = texture(uScene, vUv).rgb;
#endif
#ifdef BLUR
    color = mix(color, texture(uBlurred, vUv).rgb, uBlurShare);
#endif
#ifdef BLOOM
    color += texture(uBloom, vUv).rgb * uBloomIntensity;
#endif
#ifdef GRADING
    color = texture(uGrading, min(color * uGradingMap.x, 1.0) * uGradingMap.y + uGradingMap.z).rgb;
#endif
#ifdef VIGNETTE
    vec2 fromCentre = vUv * 2.0 - 1.0;
    color *= 1.0 - uVignette * smoothstep(0.3, 2.0, dot(fromCentre, fromCentre));
#endif
    fragment = vec4(color, 1.0);
}
