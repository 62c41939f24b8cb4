// Static geometry, lit beforehand. Options: TEXTURE, CUTOUT, SHADOWS, CASCADES, and FIRST_LAMP and SECOND_LAMP for the
// moving lights that reach it.
#if defined(FIRST_LAMP) || defined(SECOND_LAMP)
#define LAMPS
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aLight;

// Every program drawn with this shader finds the same depth, so that the map's depth can be laid down first.
invariant gl_Position;

uniform mat4 uViewProjection;
uniform vec2 uFog; // the fog's share is depth * x + y

out vec4 vUv;
out vec4 vColor;
out vec4 vLight;
out float vFog;
#ifdef SHADOWS
uniform mat4 uWorldToSun;
out vec3 vSunPosition;
#endif
#ifdef LAMPS
out vec3 vPosition;
out vec3 vNormal;
#endif

const float LightmapRange = 2.0;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLight = vec4(aLight.rgb * LightmapRange, aLight.a);
    vFog = gl_Position.w * uFog.x + uFog.y;
#ifdef SHADOWS
    vSunPosition = (uWorldToSun * vec4(aPosition, 1.0)).xyz;
#endif
#ifdef LAMPS
    vPosition = aPosition;
    vNormal = aNormal;
#endif
}
