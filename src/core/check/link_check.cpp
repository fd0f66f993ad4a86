// Linked with every object file of lexiqo_core and without Qt's widgets or GUI: the build fails
// when the logic library calls into them.
int main() {
    return 0;
}
