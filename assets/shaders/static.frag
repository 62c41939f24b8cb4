uniform sampler2D uTexture;
uniform sampler2D uLightmap;
uniform vec3 uSunColor;
uniform vec4 uFogColor; // alpha is zero for additive surfaces, which hide nothing

in vec4 vUv;
in vec4 vColor;
in vec4 vLight;
in float vFog;
out vec4 fragment;

#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uCascades[4]; // widest first: centre, 1 / half width, share of the map's width
uniform vec2 uTiles[4];    // the cascades' centres in the map
in vec3 vSunPosition;

float MovingShadow() {
    vec2 place = (vSunPosition.xy - uCascades[0].xy) * uCascades[0].z;
    float fade = clamp(max(abs(place.x), abs(place.y)) * 10.0 - 8.9, 0.0, 1.0);
    vec2 tile = uTiles[0];
#ifdef CASCADES
    for (int i = 1; i < 4; ++i) {
        vec2 nearer = (vSunPosition.xy - uCascades[i].xy) * uCascades[i].z;
        bool inside = max(abs(nearer.x), abs(nearer.y)) < 0.98;
        place = inside ? nearer : place;
        tile = inside ? uTiles[i] : tile;
    }
#endif
    return max(fade, texture(uShadowMap, vec3(tile + place * 0.5 * uCascades[0].w, vSunPosition.z)));
}
#endif

#if defined(FIRST_LAMP) || defined(SECOND_LAMP)
#define LAMPS
#endif

#ifdef LAMPS
uniform vec4 uLampPlace[2]; // position, 1 / range squared
uniform vec4 uLampCone[2];
uniform vec3 uLampColor[2];
in vec3 vPosition;
in vec3 vNormal;

vec3 Lamp(int i) {
    vec3 offset = vPosition - uLampPlace[i].xyz;
    float squared = max(dot(offset, offset), 1e-4);
    vec3 direction = offset * inversesqrt(squared);
    float fade = max(1.0 - squared * uLampPlace[i].w, 0.0);
    float cone = clamp(dot(uLampCone[i].xyz, direction) + uLampCone[i].w, 0.0, 1.0);
    float facing = clamp(0.45 - 0.7 * dot(vNormal, direction), 0.0, 1.0);
    return uLampColor[i] * (fade * fade * cone * facing);
}
#endif

void main() {
    vec4 albedo = vec4(vColor.rgb * vColor.a, vColor.a);
#ifdef TEXTURE
    albedo *= texture(uTexture, vUv.xy);
#endif
#ifdef CUTOUT
    if (albedo.a < 0.5)
        discard;
    albedo /= albedo.a;
#endif
    vec4 baked = texture(uLightmap, vUv.zw);
    // Steepening the slope between texels gives shadows a crisper edge than the lightmap holds.
    float sun = clamp(baked.a * 2.0 - 0.5, 0.0, 1.0);
#ifdef SHADOWS
    sun = min(sun, MovingShadow());
#endif
    vec3 light = baked.rgb * vLight.rgb + uSunColor * (sun * vLight.a);
#ifdef FIRST_LAMP
    light += Lamp(0);
#endif
#ifdef SECOND_LAMP
    light += Lamp(1);
#endif
    float cover = albedo.a * uFogColor.a;
    fragment = vec4(mix(albedo.rgb * light, uFogColor.rgb * cover, clamp(vFog, 0.0, 1.0)), cover);
}
