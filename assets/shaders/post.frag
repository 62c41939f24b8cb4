// Puts the 3D picture on the screen. Options: SMOOTH, BLUR, BLOOM, GRADING.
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

#ifdef SMOOTH
uniform vec2 uTexel; // one pixel of the scene

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

// Where the brightness steps sharply, blends along the edge rather than across it. The neighbours are read as they
// are, unfiltered; only the blend reads between pixels.
vec3 Smoothed() {
    ivec2 last = textureSize(uScene, 0) - 1;
    ivec2 pixel = min(ivec2(vUv * vec2(last + 1)), last);
    vec3 middle = texelFetch(uScene, pixel, 0).rgb;
    float m = Luma(middle);
    float w = Luma(texelFetch(uScene, max(pixel - ivec2(1, 0), 0), 0).rgb);
    float e = Luma(texelFetch(uScene, min(pixel + ivec2(1, 0), last), 0).rgb);
    float s = Luma(texelFetch(uScene, max(pixel - ivec2(0, 1), 0), 0).rgb);
    float n = Luma(texelFetch(uScene, min(pixel + ivec2(0, 1), last), 0).rgb);
    float lowest = min(m, min(min(w, e), min(s, n)));
    float highest = max(m, max(max(w, e), max(s, n)));
    if (highest - lowest < max(0.05, highest * 0.125))
        return middle;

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
#ifdef SMOOTH
    vec3 color = Smoothed();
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
    vec2 fromCentre = vUv * 2.0 - 1.0;
    fragment = vec4(color * (1.0 - uVignette * smoothstep(0.3, 2.0, dot(fromCentre, fromCentre))), 1.0);
}
