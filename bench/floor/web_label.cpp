// The smallest Emscripten page: main() shows one window with one label, in the page's own
// template, which the program's page also uses.
#include <emscripten.h>

int main() {
    EM_ASM({
        const frame = document.createElement('div');
        frame.className = 'rovidex-window';
        const label = document.createElement('span');
        label.textContent = 'Aktu\u00e1lis sz\u00e1m';
        frame.appendChild(label);
        document.getElementById('rovidex-desk').appendChild(frame);
    });
    // The page's events would call into the program from here on, as they do the program's.
    emscripten_exit_with_live_runtime();
    return 0;
}
