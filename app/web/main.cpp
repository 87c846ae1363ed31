/*
 * Browser entry point; Run returns once the window is shown.
 */
#include "app/CQuorinApp.h"

int main(int argc, char* argv[])
{
    CQuorinApp application;
    return application.Run(argc, argv);
}
