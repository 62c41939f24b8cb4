// Blurs along one direction, keeping only what is brighter than a threshold.
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uThreshold;

in vec2 vUv;
out vec4 fragment;

vec3 Tap(float steps) {
    return max(texture(uSource, vUv + uStep * steps).rgb - uThreshold, 0.0);
}

void main() {
    fragment = vec4(Tap(0.0) * 0.3 + (Tap(-1.0) + Tap(1.0)) * 0.23 + (Tap(-2.0) + Tap(2.0)) * 0.12, 1.0);
}
