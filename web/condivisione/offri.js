// A file offered for download, as a link to it clicked.

// How long a saved file's blob: address lives after its download began, in ms.
const VITA_INDIRIZZO = 60000;

// Offers `file` (a Blob) for download as `nome`, from `documento`.
export function offri(documento, nome, file) {
    const collegamento = documento.createElement("a");
    collegamento.href = URL.createObjectURL(file);
    collegamento.download = nome;
    documento.body.appendChild(collegamento);
    collegamento.click();
    collegamento.remove();
    setTimeout(() => URL.revokeObjectURL(collegamento.href), VITA_INDIRIZZO);
}
