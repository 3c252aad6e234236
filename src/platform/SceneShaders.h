// platform/SceneShaders — GLSL bodies of the 3D programs (the version line is added by
// GlProgram). Kept apart from the renderer so the drawing code reads on its own.
//  [x] mesh: soft wrap lighting from the main light, sky/ground ambient, highlights, fog in
//      linear, exponential and exponential-squared modes, and the car body feature switches
//  [x] sky: a vertical gradient with a glow around the sun, on the far plane so that drawn
//      after the opaque scene it fills only what nothing else covers
//  [x] quads: camera-facing particles, trails and blob shadows, premultiplied so alpha-blended
//      and additive quads share one draw
#pragma once

namespace platform::SceneShaders {

// Shared by every program that fogs: uFogMode 0 = off, 1 linear, 2 exponential, 3 exp². The
// model is picked by selects rather than branches, with one exp() a pixel: measured cheaper on
// the software rasteriser, which shades blocks of pixels together.
inline constexpr const char* kFog = R"(
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // density, linear start, linear end
float FogVisibility(vec3 world) {
  float d = length(world - uCameraPosition);
  float k = uFogParams.x * d;
  float exponential = exp(-(uFogMode == 3 ? k * k : k));
  float linear = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
  float visible = clamp(uFogMode == 1 ? linear : exponential, 0.0, 1.0);
  return uFogMode == 0 ? 1.0 : visible;
}
vec3 ApplyFog(vec3 color, vec3 world) { return mix(uFogColor, color, FogVisibility(world)); }
)";

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aFeature;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLit;
out vec4 vColor;
out vec3 vLocal;
out float vFeature;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  // Every triangle owns its corners and faces one way, so what hangs on the normal alone (the
  // soft wrap light and the sky/ground ambient) is the same over the whole triangle.
  vec3 n = normalize(uNormalMatrix * aNormal);
  vNormal = n;
  float diffuse = clamp((dot(n, -uLightDirection) + 0.3) / 1.3, 0.0, 1.0);
  vLit = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5) + uLightColor * diffuse;
  vColor = aColor;
  vLocal = aPosition;
  vFeature = aFeature;
  gl_Position = uViewProjection * world;
}
)";

// Compiled once per shading model, with SHADING defined first as kLitShading, kBodyShading or
// kUnlitShading: each material's fragments then run only their own model's code, where a
// branch on a uniform would make the software rasteriser pay for every model on every pixel.
inline constexpr const char* kLitShading = "#define SHADING 0\n";
inline constexpr const char* kBodyShading = "#define SHADING 1\n";
inline constexpr const char* kUnlitShading = "#define SHADING 2\n";
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLit;
in vec4 vColor;
in vec3 vLocal;
in float vFeature;
out vec4 fragColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec4 uBodyA;  // _Hood, _Bumper, _Base, _Windows
uniform vec3 uBodyB;  // _Rim, _SponsorWinows, _SponsorsFull
uniform vec3 uPaintAlt;
uniform vec3 uStripe;
uniform vec3 uBumperColor;
uniform vec3 uRimColor;
uniform vec3 uAccent;
void main() {
  vec3 n = vNormal;
  int feature = int(vFeature + 0.5);
  vec3 base = vColor.rgb * uColor.rgb;
  float shine = feature == 3 ? 0.8 : 0.15;
#if SHADING == 1
  vec3 paint = mix(uColor.rgb, uPaintAlt, uBodyA.z);
  if (feature <= 1) {
    base = paint;
    shine = 0.45;
    // Full livery: diagonal accent bands over the paint and a white roundel on each door.
    float band = step(0.56, fract(vLocal.z * 0.55 - vLocal.y * 1.1));
    float roundel = (1.0 - step(0.3, length(vec2(vLocal.z + 0.1, vLocal.y - 0.55)))) *
                    step(0.6, abs(n.x));
    base = mix(base, uAccent, band * uBodyB.z);
    base = mix(base, vec3(1.0), roundel * uBodyB.z);
    // Hood: twin racing stripes.
    float stripe = step(abs(abs(vLocal.x) - 0.2), 0.09);
    if (feature == 1) base = mix(base, uStripe, stripe * uBodyA.x);
  } else if (feature == 2) {
    base = mix(vec3(0.16, 0.16, 0.19), uBumperColor, uBodyA.y);
    shine = 0.25;
  } else if (feature == 3) {
    base = mix(vec3(0.5, 0.78, 0.96), vec3(0.06, 0.07, 0.11), uBodyA.w);
    // Sponsor decals on the glass: slanted accent strokes.
    float decal = step(0.72, fract((vLocal.x * 0.8 + vLocal.y) * 3.0));
    base = mix(base, uAccent, decal * uBodyB.y);
    shine = 0.9;
  } else if (feature == 4) {
    base = mix(vColor.rgb, uRimColor, uBodyB.x);
    shine = 0.7;
  }
#endif
#if SHADING == 2
  fragColor = vec4(ApplyFog(base + uEmission, vWorld), vColor.a * uColor.a);
#else
  vec3 v = normalize(uCameraPosition - vWorld);
  // The 36th power by squaring: the same highlight as pow() for far less work per pixel.
  float h = max(dot(n, normalize(v - uLightDirection)), 0.0);
  float h4 = (h * h) * (h * h);
  float h32 = h4 * h4;
  h32 *= h32;
  h32 *= h32;
  float highlight = h32 * h4 * shine;
  vec3 color = base * vLit + uLightColor * highlight + uEmission;
  if (feature == 7) color += base * 0.9;
  fragColor = vec4(ApplyFog(color, vWorld), vColor.a * uColor.a);
#endif
}
)";

inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);  // on the far plane
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uEye);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(clamp(up, 0.0, 1.0), 0.55))
                         : mix(uHorizon, uBottom, pow(clamp(-up, 0.0, 1.0), 0.45));
  float sun = max(dot(dir, uSunDirection), 0.0);
  color += uSunColor * (pow(sun, 400.0) * 0.9 + pow(sun, 12.0) * 0.18);
  fragColor = vec4(color, 1.0);
}
)";

inline constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
layout(location = 3) in vec2 aParams;  // soft round edge, additive
uniform mat4 uViewProjection;
out float vVisible;
out vec4 vColor;
out vec2 vCorner;
out vec2 vParams;
void main() {
  // A quad is small beside the fog's reach: fogged at its corners it looks the same as fogged
  // at every pixel, for a fraction of the software rasteriser's work.
  vVisible = FogVisibility(aPosition);
  vColor = aColor;
  vCorner = aCorner;
  vParams = aParams;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(
in float vVisible;
in vec4 vColor;
in vec2 vCorner;
in vec2 vParams;
out vec4 fragColor;
uniform vec3 uFogColor;
void main() {
  float alpha = vColor.a;
  if (vParams.x > 0.5) alpha *= smoothstep(1.0, 0.15, length(vCorner));
  vec3 color = vParams.y > 0.5 ? vColor.rgb * vVisible : mix(uFogColor, vColor.rgb, vVisible);
  // Premultiplied: additive quads leave the destination's coverage alone.
  fragColor = vec4(color * alpha, vParams.y > 0.5 ? 0.0 : alpha);
}
)";

}  // namespace platform::SceneShaders
