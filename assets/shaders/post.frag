// Puts the 3D picture on the screen. Options: BLUR, BLOOM, GRADING.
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

void main() {
    vec3 color = texture(uScene, vUv).rgb;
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
