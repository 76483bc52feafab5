// "Stampa" (#stampa): the browser's print of the page, which the style sheet
// lays out for paper (black on white, A4, no controls, the drawing whole);
// then the field has the keys again.
//
// avviaStampa(documento, {ridaiTasti}).
export function avviaStampa(documento, { ridaiTasti }) {
    documento.getElementById("stampa").addEventListener("click", () => {
        documento.defaultView.print();
        ridaiTasti();
    });
}
