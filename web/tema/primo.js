// The theme remembered, put on the page before it is first drawn (a script
// of the head), so that it never shows in the other theme first.
import { applica, archivioDi, temaSalvato } from "./tema.js";

applica(window, temaSalvato(archivioDi(window)));
