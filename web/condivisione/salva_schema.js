// Saves a drawing of the memory as two files: lista-schema.svg, the SVG
// document that schema_svg.js makes, and lista-schema.png, that document
// rasterised. The page's content policy lets an image load from a data:
// address and not from a blob: one, so the PNG is drawn from a data: URL
// (which leaves the canvas clean to read); the files themselves are given
// through blob: links, which a download may use.
//
// avviaSalvaSchema(documento, {schema, ridaiTasti}): the button
// #salva-schema saves the drawing #schema shows now, from the model of the
// memory that `schema` draws (schema.modello(): the one it would show, when
// it is hidden), then gives the field its keys back. It gives:
//   salva(disegno)   saves `disegno`, a drawing as schema_svg.js's svg takes
//                    it (a view of an earlier moment can hand its own
//                    drawing here);
//   mostrato()       the drawing #schema shows now.
import { offri } from "./offri.js";
import { disegnoDi, svg } from "./schema_svg.js";

const NOME_SVG = "lista-schema.svg";
const NOME_PNG = "lista-schema.png";
// Pixels of the PNG for each pixel of the drawing: sharp on a slide.
const SCALA = 2;

// The PNG of the SVG document `testo`, SCALA times its size.
async function png(documento, testo) {
    const immagine = new Image();
    immagine.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(testo);
    await immagine.decode();
    const tela = documento.createElement("canvas");
    tela.width = immagine.naturalWidth * SCALA;
    tela.height = immagine.naturalHeight * SCALA;
    const contesto = tela.getContext("2d");
    contesto.scale(SCALA, SCALA);
    contesto.drawImage(immagine, 0, 0);
    return new Promise((fatto, fallito) =>
        tela.toBlob((file) => (file ? fatto(file) : fallito(new Error("no PNG"))), "image/png")
    );
}

// Takes the button that saves the drawing (see the top of this file).
export function avviaSalvaSchema(documento, { schema, ridaiTasti }) {
    // Saves `disegno` as the SVG file at once and as the PNG once it is
    // drawn; resolves when both were offered.
    async function salva(disegno) {
        const testo = svg(disegno);
        offri(documento, NOME_SVG, new Blob([testo], { type: "image/svg+xml;charset=utf-8" }));
        offri(documento, NOME_PNG, await png(documento, testo));
    }

    // What #schema shows, or would show when the student hid it.
    const mostrato = () => disegnoDi(schema.modello());

    // Saving leaves a pause waiting, and gives the field its keys back.
    documento.getElementById("salva-schema").addEventListener("click", () => {
        salva(mostrato()).catch((errore) => console.error(errore));
        ridaiTasti();
    });

    return { salva, mostrato };
}
