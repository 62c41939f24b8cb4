// Writes nothing but depth, which the pipeline does by itself.
out vec4 fragment;

void main() {
    fragment = vec4(0.0);
}
