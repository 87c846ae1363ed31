/*
 * Windows entry point; the command line is ignored and Run receives none.
 */
#include "app/CQuorinApp.h"

#include "ui/win32/WindowsApi.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    CQuorinApp application;
    return application.Run(0, nullptr);
}
