// Everything that moves. Light and fog are worked out here, so that a pixel costs next to nothing.
// Options: LIT, TEXTURE, CUTOUT, DISTANCE_FIELD.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aFinish; // gloss, glow

uniform mat4 uViewProjection;
uniform mat4 uToWorld;
uniform vec4 uUvTransform; // scale, offset
uniform vec4 uTint;
uniform vec4 uFlash;
uniform vec2 uFog;      // the fog's share is depth * x + y
uniform vec4 uFogColor; // alpha is zero for additive surfaces, which hide nothing

// The pixel is texel * vColor + vAdded * texel's alpha, premultiplied.
out vec4 vColor;
#ifdef TEXTURE
out vec2 vUv;
out vec3 vAdded;
#endif

#ifdef LIT
uniform mat3 uNormalToWorld;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uToLamps;
uniform vec3 uLampColor;

float Highlight(vec3 normal, vec3 toEye, vec3 toLight) {
    float shine = max(dot(normal, normalize(toEye + toLight)), 0.0);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    return shine * shine;
}
#endif

void main() {
    vec4 position = uToWorld * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * position;
    vec4 color = aColor * uTint;
    vec3 added = vec3(0.0);
#ifdef LIT
    vec3 normal = normalize(uNormalToWorld * aNormal);
    vec3 toEye = normalize(uEye - position.xyz);
    float rim = 1.0 - abs(dot(normal, toEye));
    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    // Surfaces that face up or the eye are a little brighter, so that shapes read in the shade too.
    vec3 light = ambient * (1.14 + 0.06 * normal.y - 0.24 * rim);
    light += uSunColor * clamp(dot(normal, uToSun) * 0.78 + 0.12, 0.0, 1.0);
    light += uLampColor * (0.55 + 0.45 * dot(normal, uToLamps));
    color.rgb *= mix(light, vec3(1.0), aFinish.y);
    vec3 skyGleam = uAmbientSky * (rim * rim * max(normal.y + 0.3, 0.0) * 0.3);
    added = aFinish.x * (uSunColor * Highlight(normal, toEye, uToSun) + skyGleam);
#endif
    float fog = clamp(gl_Position.w * uFog.x + uFog.y, 0.0, 1.0);
    color.rgb *= (1.0 - uFlash.a) * (1.0 - fog) * color.a;
    added = mix(mix(added, uFlash.rgb, uFlash.a), uFogColor.rgb * uFogColor.a, fog) * color.a;
    vColor = vec4(color.rgb, color.a * uFogColor.a);
#ifdef TEXTURE
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vAdded = added;
#else
    vColor.rgb += added;
#endif
}
