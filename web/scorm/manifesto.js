// The manifest of an exercise's course package, imsmanifest.xml, as SCORM
// 1.2 reads it: one organization with one item, launched as the one SCO, the
// page, with the exercise's fragment as its launch parameters (the LMS
// appends them to the page's address) and its pass mark as the mastery
// score.
//
// manifesto({frammento, titolo, soglia, pagina}) gives the XML text:
// `frammento` the exercise's link's fragment (without "#"), `titolo` the
// package's title, `soglia` the pass mark (0 to 100, or null), `pagina`
// the page's name in the package.

// `testo` as XML text or an attribute's value.
export const inXml = (testo) =>
    String(testo)
        .replace(/&/g, "&amp;")
        .replace(/</g, "&lt;")
        .replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;")
        .replace(/'/g, "&apos;");

// The manifest (see the top of this file).
export function manifesto({ frammento, titolo, soglia = null, pagina }) {
    const padronanza =
        soglia === null ? "" : "\n        <adlcp:masteryscore>" + soglia + "</adlcp:masteryscore>";
    return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="lista-esercitazione" version="1.0"
  xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
  xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
  xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="organizzazione">
    <organization identifier="organizzazione">
      <title>${inXml(titolo)}</title>
      <item identifier="esercitazione" identifierref="pagina" isvisible="true" parameters="${inXml("#" + frammento)}">
        <title>${inXml(titolo)}</title>${padronanza}
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="pagina" type="webcontent" adlcp:scormtype="sco" href="${inXml(pagina)}">
      <file href="${inXml(pagina)}"/>
    </resource>
  </resources>
</manifest>
`;
}
