#pragma once
// Marks a text that the windows show in the user's language. Here it stays
// the English text; the windows translate it in the given context, and the
// translation tools find it by this name.
#define CORVANE_TRANSLATABLE(context, text) text
