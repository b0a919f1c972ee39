// The program the self-update tests sign and serve as an installer; the tests
// never run it (the shell seam records the launch instead).
int main()
{
    return 0;
}
