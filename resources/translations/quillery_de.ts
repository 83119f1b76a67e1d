<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Quillery</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a file (a folder, a pipe or a device)</source>
        <translation>%1 ist keine Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>Line %1: the number %2 in column %3 (%4) is outside %5 to %6</source>
        <translation>Zeile %1: Die Zahl %2 in Spalte %3 (%4) liegt außerhalb von %5 bis %6</translation>
    </message>
    <message>
        <source>Line %1: the file ends inside the value in column %2%3, whose closing quotation mark is missing; the lines after its opening one would become part of it</source>
        <translation>Zeile %1: Die Datei endet im Wert in Spalte %2%3, dessen schließendes Anführungszeichen fehlt; die Zeilen nach seinem öffnenden würden Teil dieses Werts</translation>
    </message>
</context>
<context>
    <name>Quillery</name>
    <message>
        <source>ISBN %1</source>
        <translation>ISBN %1</translation>
    </message>
    <message>
        <source>title and author %1</source>
        <translation>Titel und Autor %1</translation>
    </message>
    <message>
        <source>No possible duplicates</source>
        <translation>Keine möglichen Dubletten</translation>
    </message>
    <message numerus="yes">
        <source>%n groups of possible duplicates</source>
        <translation>
            <numerusform>%n Gruppe möglicher Dubletten</numerusform>
            <numerusform>%n Gruppen möglicher Dubletten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Notes, as &quot;%1: ...&quot;</source>
        <translation>Notizen, als „%1: …“</translation>
    </message>
    <message>
        <source>%1 (the first; the rest in Notes)</source>
        <translation>%1 (der erste Eintrag; die übrigen in Notizen)</translation>
    </message>
    <message>
        <source>%1 (without =&quot;...&quot; or [...])</source>
        <translation>%1 (ohne =&quot;...&quot; oder [...])</translation>
    </message>
    <message>
        <source>%1 (as a date)</source>
        <translation>%1 (als Datum)</translation>
    </message>
    <message>
        <source>%1 (as an amount)</source>
        <translation>%1 (als Betrag)</translation>
    </message>
    <message>
        <source>%1 (the picture's file)</source>
        <translation>%1 (als Bilddatei)</translation>
    </message>
    <message>
        <source>%1 if still empty</source>
        <translation>%1, falls noch leer</translation>
    </message>
    <message>
        <source>%1, else Notes</source>
        <translation>%1, sonst Notizen</translation>
    </message>
    <message>
        <source>Given To</source>
        <translation>Verschenkt an</translation>
    </message>
    <message>
        <source>Date Given</source>
        <translation>Verschenkt am</translation>
    </message>
    <message>
        <source>Lent To</source>
        <translation>Verliehen an</translation>
    </message>
    <message>
        <source>Date Lent</source>
        <translation>Verliehen am</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Error: %1 is not a file</source>
        <translation>Fehler: %1 ist keine Datei</translation>
    </message>
    <message>
        <source>Error: File Not Found: %1</source>
        <translation>Fehler: Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Error: Access Denied: %1</source>
        <translation>Fehler: Zugriff verweigert: %1</translation>
    </message>
    <message>
        <source>Error: %1: the file cannot be read</source>
        <translation>Fehler: %1: Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Error: %1 is a zip archive that cannot be read</source>
        <translation>Fehler: %1 ist ein Zip-Archiv, das sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>Error: %1: line %2: %3</source>
        <translation>Fehler: %1: Zeile %2: %3</translation>
    </message>
    <message>
        <source>Error: %1: not readable JSON at byte %2: %3</source>
        <translation>Fehler: %1: kein lesbares JSON, bei Byte %2: %3</translation>
    </message>
    <message>
        <source>Error: %1 is a Tellico collection of another kind (type %2), not of books</source>
        <translation>Fehler: %1 ist eine Tellico-Sammlung anderer Art (Typ %2), keine Sammlung von Büchern</translation>
    </message>
    <message>
        <source>the entry is not closed</source>
        <translation>Der Eintrag ist nicht abgeschlossen</translation>
    </message>
    <message>
        <source>a field name and &quot;=&quot; were expected</source>
        <translation>Ein Feldname und „=“ wurden erwartet</translation>
    </message>
    <message>
        <source>a value is not closed</source>
        <translation>Ein Wert ist nicht abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Quillery</name>
    <message>
        <source>Set Field Names</source>
        <translation>Feldnamen festlegen</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Custom Name</source>
        <translation>Eigener Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The field names could not be saved; they are in force until Quillery ends.</source>
        <translation>Die Feldnamen konnten nicht gespeichert werden; sie gelten, bis Quillery beendet wird.</translation>
    </message>
    <message>
        <source>Select Options for Printing</source>
        <translation>Druckoptionen wählen</translation>
    </message>
    <message>
        <source>Select Fields to print:</source>
        <translation>Zu druckende Felder:</translation>
    </message>
    <message>
        <source>Notes Text</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Sort By:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Select printing Range</source>
        <translation>Druckbereich wählen</translation>
    </message>
    <message>
        <source>Print from:</source>
        <translation>Drucken von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Set Custom Report Options</source>
        <translation>Optionen des eigenen Berichts</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save the report as a PDF file</source>
        <translation>Den Bericht als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit without printing the report</source>
        <translation>Beenden, ohne den Bericht zu drucken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Next Page(s)</source>
        <translation>&amp;Nächste Seite(n)</translation>
    </message>
    <message>
        <source>&amp;Previous Page(s)</source>
        <translation>&amp;Vorige Seite(n)</translation>
    </message>
    <message>
        <source>View the next page or pages of the report</source>
        <translation>Die nächste Seite oder die nächsten Seiten des Berichts anzeigen</translation>
    </message>
    <message>
        <source>View the previous page or pages of the report</source>
        <translation>Die vorige Seite oder die vorigen Seiten des Berichts anzeigen</translation>
    </message>
    <message>
        <source>&amp;Jump to a page</source>
        <translation>Zu einer &amp;Seite springen</translation>
    </message>
    <message>
        <source>Jump to a specific page of the report</source>
        <translation>Zu einer bestimmten Seite des Berichts springen</translation>
    </message>
    <message>
        <source>&amp;Change Display</source>
        <translation>Anzeige ä&amp;ndern</translation>
    </message>
    <message>
        <source>Change the number of pages displayed</source>
        <translation>Die Zahl der angezeigten Seiten ändern</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>No &amp;Zoom</source>
        <translation>&amp;Kein Zoom</translation>
    </message>
    <message>
        <source>Page &amp;Width</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message>
        <source>&amp;50 Percent</source>
        <translation>&amp;50 Prozent</translation>
    </message>
    <message>
        <source>&amp;75 Percent</source>
        <translation>&amp;75 Prozent</translation>
    </message>
    <message>
        <source>&amp;100 Percent</source>
        <translation>&amp;100 Prozent</translation>
    </message>
    <message>
        <source>&amp;200 Percent</source>
        <translation>&amp;200 Prozent</translation>
    </message>
    <message>
        <source>&amp;300 Percent</source>
        <translation>&amp;300 Prozent</translation>
    </message>
    <message>
        <source>Print this report</source>
        <translation>Diesen Bericht drucken</translation>
    </message>
    <message>
        <source>Zoom in on a page of the report</source>
        <translation>Eine Seite des Berichts vergrößern</translation>
    </message>
    <message>
        <source>&amp;Page:</source>
        <translation>&amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Across:</source>
        <translation>&amp;Nebeneinander:</translation>
    </message>
    <message>
        <source>Select the number of thumbnails in a row</source>
        <translation>Die Zahl der Miniaturen in einer Reihe wählen</translation>
    </message>
    <message>
        <source>&amp;Down:</source>
        <translation>&amp;Untereinander:</translation>
    </message>
    <message>
        <source>Select the number of thumbnails in a column</source>
        <translation>Die Zahl der Miniaturen in einer Spalte wählen</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Pages Displayed</source>
        <translation>Angezeigte Seiten</translation>
    </message>
    <message>
        <source>Across</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Untereinander</translation>
    </message>
    <message>
        <source>Change the Report Display</source>
        <translation>Berichtsanzeige ändern</translation>
    </message>
    <message>
        <source>Progress...</source>
        <translation>Fortschritt ...</translation>
    </message>
    <message>
        <source>Print the Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Save the Report as a PDF File</source>
        <translation>Bericht als PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Choose Print Range</source>
        <translation>Druckbereich wählen</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Druckbereich</translation>
    </message>
    <message>
        <source>&amp;All Pages</source>
        <translation>&amp;Alle Seiten</translation>
    </message>
    <message>
        <source>&amp;Range</source>
        <translation>&amp;Bereich</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Start at label</source>
        <translation>Beginnen bei &amp;Etikett</translation>
    </message>
    <message>
        <source>Choose Pages to Print</source>
        <translation>Zu druckende Seiten wählen</translation>
    </message>
    <message>
        <source>Enter the pages to print as a first page of 1 or more|and a last page no lower than the first.</source>
        <translation>Geben Sie als erste Seite 1 oder mehr an|und als letzte Seite keine, die vor der ersten liegt.</translation>
    </message>
    <message>
        <source>Select a page of the report</source>
        <translation>Eine Seite des Berichts wählen</translation>
    </message>
    <message>
        <source>Jump to the selected page</source>
        <translation>Zur gewählten Seite springen</translation>
    </message>
    <message>
        <source>Cancel this selection</source>
        <translation>Diese Auswahl verwerfen</translation>
    </message>
    <message>
        <source>Jump to a Report Page</source>
        <translation>Zu einer Berichtsseite springen</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Geschrieben von:</translation>
    </message>
    <message>
        <source>About Quillery</source>
        <translation>Über Quillery</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später</translation>
    </message>
    <message>
        <source>Quillery Notes Page</source>
        <translation>Quillery – Notizen</translation>
    </message>
    <message>
        <source>The notes have been changed.|Close the page without keeping the changes?</source>
        <translation>Die Notizen wurden geändert.|Die Seite schließen, ohne die Änderungen zu behalten?</translation>
    </message>
    <message>
        <source>Lent to:</source>
        <translation>Verliehen an:</translation>
    </message>
    <message>
        <source>Date Lent:</source>
        <translation>Verliehen am:</translation>
    </message>
    <message>
        <source>Given to:</source>
        <translation>Verschenkt an:</translation>
    </message>
    <message>
        <source>Date Given:</source>
        <translation>Verschenkt am:</translation>
    </message>
    <message>
        <source>Quillery Librarian Page</source>
        <translation>Quillery – Ausleihe</translation>
    </message>
    <message>
        <source>Display Graphic</source>
        <translation>Grafik anzeigen</translation>
    </message>
    <message>
        <source>View Full Size Image</source>
        <translation>Bild in voller Größe anzeigen</translation>
    </message>
    <message>
        <source>Add Graphic</source>
        <translation>Grafik hinzufügen</translation>
    </message>
    <message>
        <source>Converting Record #:</source>
        <translation>Datensatz Nr.:</translation>
    </message>
    <message>
        <source>Converting File</source>
        <translation>Datei wird umgewandelt</translation>
    </message>
    <message>
        <source>Converting File from .CSV</source>
        <translation>Datei wird aus .CSV umgewandelt</translation>
    </message>
    <message>
        <source>Importing From Another Catalogue</source>
        <translation>Import aus einem anderen Katalog</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>First Time User</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>New File Opened</source>
        <translation>Neue Datei geöffnet</translation>
    </message>
    <message>
        <source>Please press ADD to enter a new Book.</source>
        <translation>Bitte drücken Sie NEU, um ein neues Buch einzugeben.</translation>
    </message>
    <message>
        <source>How to Add Book Entries</source>
        <translation>So erfassen Sie Bücher</translation>
    </message>
    <message>
        <source>Select File to Convert to .CSV</source>
        <translation>Datei zum Umwandeln in .CSV wählen</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Each field of the file, its values and where they go:</source>
        <translation>Die Felder der Datei, ihre Werte und wohin sie übernommen werden:</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Select the Export of Another Catalogue</source>
        <translation>Export eines anderen Katalogs wählen</translation>
    </message>
    <message>
        <source>&amp;Find what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Ignore Upper/Lower Case</source>
        <translation>&amp;Groß-/Kleinschreibung nicht beachten</translation>
    </message>
    <message>
        <source>Ignore &amp;Accents</source>
        <translation>A&amp;kzente nicht beachten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Find Matching Entries</source>
        <translation>Passende Einträge suchen</translation>
    </message>
    <message>
        <source>Select File to Convert from .CSV</source>
        <translation>.CSV-Datei zum Umwandeln wählen</translation>
    </message>
    <message>
        <source>Can't Read Quillery</source>
        <translation>Quillery kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No Matching Books Were Found</source>
        <translation>Es wurden keine passenden Bücher gefunden</translation>
    </message>
    <message>
        <source>Find Matching Book Entries</source>
        <translation>Passende Bücher suchen</translation>
    </message>
    <message>
        <source>&amp;Book</source>
        <translation>&amp;Buch</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Delete	Ctrl D</source>
        <translation>&amp;Löschen	Strg D</translation>
    </message>
    <message>
        <source>&amp;Find	Ctrl F</source>
        <translation>Su&amp;chen	Strg F</translation>
    </message>
    <message>
        <source>&amp;Go to Pellmark...</source>
        <translation>Zu &amp;Pellmark ...</translation>
    </message>
    <message>
        <source>&amp;Go to Quillery Home Page...</source>
        <translation>Zur &amp;Quillery-Homepage ...</translation>
    </message>
    <message>
        <source>&amp;Graphics</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl N</source>
        <translation>&amp;Neu	Strg N</translation>
    </message>
    <message>
        <source>&amp;New Quillery File...</source>
        <translation>&amp;Neue Quillery-Datei ...</translation>
    </message>
    <message>
        <source>&amp;Open Quillery File ...</source>
        <translation>Quillery-Datei ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>This collection is not there any more:</source>
        <translation>Diese Sammlung ist nicht mehr da:</translation>
    </message>
    <message>
        <source>It is left out of the list.</source>
        <translation>Sie wird aus der Liste genommen.</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl S</source>
        <translation>&amp;Speichern	Strg S</translation>
    </message>
    <message>
        <source>&amp;Save Quillery File As ...</source>
        <translation>Quillery-Datei &amp;speichern unter ...</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl U</source>
        <translation>&amp;Rückgängig	Strg U</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>About Quillery ...</source>
        <translation>Über Quillery ...</translation>
    </message>
    <message>
        <source>Add New Book</source>
        <translation>Neues Buch hinzufügen</translation>
    </message>
    <message>
        <source>COPY</source>
        <translation>KOPIE</translation>
    </message>
    <message>
        <source>Comment on Book</source>
        <translation>Notizen zum Buch</translation>
    </message>
    <message>
        <source>Convert From .CSV (comma-delimited) File...</source>
        <translation>Aus .CSV-Datei (kommagetrennt) umwandeln ...</translation>
    </message>
    <message>
        <source>Convert To .CSV (comma-delimited) File...</source>
        <translation>In .CSV-Datei (kommagetrennt) umwandeln ...</translation>
    </message>
    <message>
        <source>Create Duplicate Book</source>
        <translation>Buch doppeln</translation>
    </message>
    <message>
        <source>Custom Report</source>
        <translation>Eigener Bericht</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Delete Book</source>
        <translation>Buch löschen</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl M</source>
        <translation>Doppeln	Strg M</translation>
    </message>
    <message>
        <source>FIND</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <source>Find Matching Books</source>
        <translation>Passende Bücher suchen</translation>
    </message>
    <message>
        <source>How to Use Quillery ...</source>
        <translation>Quillery benutzen ...</translation>
    </message>
    <message>
        <source>Import From Another Catalogue...</source>
        <translation>Aus einem anderen Katalog importieren ...</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>AUSLEIHE</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Ausleihe</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>New &amp;Graphic	Ctrl G</source>
        <translation>Neue &amp;Grafik	Strg G</translation>
    </message>
    <message>
        <source>Print Address Labels (1&quot; x 2.63&quot;)</source>
        <translation>Adressetiketten drucken (1&quot; x 2,63&quot;)</translation>
    </message>
    <message>
        <source>Print Business Cards (2&quot; x 3.5&quot;)</source>
        <translation>Visitenkarten drucken (2&quot; x 3,5&quot;)</translation>
    </message>
    <message>
        <source>Print Diskette Labels (2.75&quot; x 2.75&quot;)</source>
        <translation>Diskettenetiketten drucken (2,75&quot; x 2,75&quot;)</translation>
    </message>
    <message>
        <source>Print File Folder Labels (.5&quot; x 3&quot;)</source>
        <translation>Ordneretiketten drucken (0,5&quot; x 3&quot;)</translation>
    </message>
    <message>
        <source>Print Note Cards (3.75&quot; x 5&quot;)</source>
        <translation>Karteikarten drucken (3,75&quot; x 5&quot;)</translation>
    </message>
    <message>
        <source>Print Return Address Labels (.5&quot; x 1.75&quot;)</source>
        <translation>Absenderetiketten drucken (0,5&quot; x 1,75&quot;)</translation>
    </message>
    <message>
        <source>Print Sorted by Author - Short Report</source>
        <translation>Nach Autor sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Category - Short Report</source>
        <translation>Nach Kategorie sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Custom1 - Short Report</source>
        <translation>Nach Custom1 sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Custom2 - Short Report</source>
        <translation>Nach Custom2 sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Edition - Short Report</source>
        <translation>Nach Ausgabe sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Given Date - Short Report</source>
        <translation>Nach Schenkungsdatum sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Given To - Short Report</source>
        <translation>Nach Beschenktem sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by ISBN - Short Report</source>
        <translation>Nach ISBN sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Lent Date - Short Report</source>
        <translation>Nach Verleihdatum sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Lent To - Short Report</source>
        <translation>Nach Entleiher sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Location - Short Report</source>
        <translation>Nach Standort sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Print Date - Short Report</source>
        <translation>Nach Druckdatum sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Title - All Fields Included</source>
        <translation>Nach Titel sortiert drucken – mit allen Feldern</translation>
    </message>
    <message>
        <source>Print Sorted by Title - Notes Included</source>
        <translation>Nach Titel sortiert drucken – mit Notizen</translation>
    </message>
    <message>
        <source>Print Sorted by Title - Short Report</source>
        <translation>Nach Titel sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Sorted by Value - Short Report</source>
        <translation>Nach Wert sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>Print Title List</source>
        <translation>Titelliste drucken</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>Save Book Contents</source>
        <translation>Buchangaben speichern</translation>
    </message>
    <message>
        <source>Search Quillery Help...</source>
        <translation>Quillery-Hilfe durchsuchen ...</translation>
    </message>
    <message>
        <source>Set up Custom Field Names</source>
        <translation>Eigene Feldnamen festlegen</translation>
    </message>
    <message>
        <source>&amp;Filing Order</source>
        <translation>&amp;Ordnung der Liste</translation>
    </message>
    <message>
        <source>By character codes</source>
        <translation>Nach Zeichencodes</translation>
    </message>
    <message>
        <source>Library filing</source>
        <translation>Bibliothekarisch geordnet</translation>
    </message>
    <message>
        <source>The filing order is not remembered for the next start.</source>
        <translation>Die Ordnung der Liste wird für den nächsten Start nicht vorgemerkt.</translation>
    </message>
    <message>
        <source>Language of Titles From...</source>
        <translation>Sprache der Titel aus...</translation>
    </message>
    <message>
        <source>Language of Titles</source>
        <translation>Sprache der Titel</translation>
    </message>
    <message>
        <source>The language of a title (for its leading article) is named by:</source>
        <translation>Die Sprache eines Titels (für seinen Artikel am Anfang) nennt:</translation>
    </message>
    <message>
        <source>(locale)</source>
        <translation>(Gebietsschema)</translation>
    </message>
    <message>
        <source>The language of titles is not remembered for the next start.</source>
        <translation>Die Sprache der Titel wird für den nächsten Start nicht vorgemerkt.</translation>
    </message>
    <message>
        <source>Sort by Author:</source>
        <translation>Nach Autor:</translation>
    </message>
    <message>
        <source>Total Books:</source>
        <translation>Bücher insgesamt:</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Undo Last Operation</source>
        <translation>Letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>View Graphic</source>
        <translation>Grafik anzeigen</translation>
    </message>
    <message>
        <source>View Graphic	Ctrl I</source>
        <translation>Grafik anzeigen	Strg I</translation>
    </message>
    <message>
        <source>Can't Save Book</source>
        <translation>Buch kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Can't Add Saved Record</source>
        <translation>Gespeichertes Buch kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Pick a Graphic File</source>
        <translation>Grafikdatei wählen</translation>
    </message>
    <message>
        <source>Create a New Quillery File</source>
        <translation>Neue Quillery-Datei anlegen</translation>
    </message>
    <message>
        <source>Open a Different Quillery File</source>
        <translation>Andere Quillery-Datei öffnen</translation>
    </message>
    <message>
        <source>Save Quillery File As ...</source>
        <translation>Quillery-Datei speichern unter ...</translation>
    </message>
    <message>
        <source>Use the File menu to open another collection or to create a new one.</source>
        <translation>Öffnen Sie über das Menü Datei eine andere Sammlung, oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>Its books are not listed and nothing of it was changed.  Use the File menu to open another collection or to create a new one.</source>
        <translation>Ihre Bücher werden nicht aufgeführt, und an ihr wurde nichts geändert.  Öffnen Sie über das Menü Datei eine andere Sammlung, oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>Can't Open Quillery</source>
        <translation>Quillery kann nicht öffnen</translation>
    </message>
    <message>
        <source>The collection opened now is not remembered for the next start.</source>
        <translation>Die jetzt geöffnete Sammlung wird für den nächsten Start nicht vorgemerkt.</translation>
    </message>
    <message>
        <source>Can't Write Settings</source>
        <translation>Einstellungen können nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save the report as a PDF file instead?</source>
        <translation>Den Bericht stattdessen als PDF-Datei speichern?</translation>
    </message>
    <message>
        <source>Enter the label of the first sheet to start at.</source>
        <translation>Geben Sie das Etikett des ersten Bogens an, bei dem der Druck beginnen soll.</translation>
    </message>
    <message>
        <source>Invalid Key</source>
        <translation>Ungültiger Schlüssel</translation>
    </message>
    <message>
        <source>Halt</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Correct the value or clear the field.</source>
        <translation>Berichtigen Sie den Wert, oder leeren Sie das Feld.</translation>
    </message>
    <message>
        <source>Correct the value or clear the field: the book is not saved until then.</source>
        <translation>Berichtigen Sie den Wert, oder leeren Sie das Feld: Bis dahin wird das Buch nicht gespeichert.</translation>
    </message>
    <message>
        <source>All pictures</source>
        <translation>Alle Bilder</translation>
    </message>
    <message>
        <source>Windows Metafile</source>
        <translation>Windows-Metadatei</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Comma-Delimited</source>
        <translation>Kommagetrennt</translation>
    </message>
    <message>
        <source>Catalogue Exports</source>
        <translation>Katalog-Exporte</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Books starting with A</source>
        <translation>Bücher, die mit A beginnen</translation>
    </message>
    <message>
        <source>Books starting with B</source>
        <translation>Bücher, die mit B beginnen</translation>
    </message>
    <message>
        <source>Books starting with C</source>
        <translation>Bücher, die mit C beginnen</translation>
    </message>
    <message>
        <source>Books starting with D</source>
        <translation>Bücher, die mit D beginnen</translation>
    </message>
    <message>
        <source>Books starting with E</source>
        <translation>Bücher, die mit E beginnen</translation>
    </message>
    <message>
        <source>Books starting with F</source>
        <translation>Bücher, die mit F beginnen</translation>
    </message>
    <message>
        <source>Books starting with G</source>
        <translation>Bücher, die mit G beginnen</translation>
    </message>
    <message>
        <source>Books starting with H</source>
        <translation>Bücher, die mit H beginnen</translation>
    </message>
    <message>
        <source>Books starting with I</source>
        <translation>Bücher, die mit I beginnen</translation>
    </message>
    <message>
        <source>Books starting with J</source>
        <translation>Bücher, die mit J beginnen</translation>
    </message>
    <message>
        <source>Books starting with K</source>
        <translation>Bücher, die mit K beginnen</translation>
    </message>
    <message>
        <source>Books starting with L</source>
        <translation>Bücher, die mit L beginnen</translation>
    </message>
    <message>
        <source>Books starting with M</source>
        <translation>Bücher, die mit M beginnen</translation>
    </message>
    <message>
        <source>Books starting with N</source>
        <translation>Bücher, die mit N beginnen</translation>
    </message>
    <message>
        <source>Books starting with O</source>
        <translation>Bücher, die mit O beginnen</translation>
    </message>
    <message>
        <source>Books starting with P</source>
        <translation>Bücher, die mit P beginnen</translation>
    </message>
    <message>
        <source>Books starting with Q</source>
        <translation>Bücher, die mit Q beginnen</translation>
    </message>
    <message>
        <source>Books starting with R</source>
        <translation>Bücher, die mit R beginnen</translation>
    </message>
    <message>
        <source>Books starting with S</source>
        <translation>Bücher, die mit S beginnen</translation>
    </message>
    <message>
        <source>Books starting with T</source>
        <translation>Bücher, die mit T beginnen</translation>
    </message>
    <message>
        <source>Books starting with U</source>
        <translation>Bücher, die mit U beginnen</translation>
    </message>
    <message>
        <source>Books starting with V</source>
        <translation>Bücher, die mit V beginnen</translation>
    </message>
    <message>
        <source>Books starting with W</source>
        <translation>Bücher, die mit W beginnen</translation>
    </message>
    <message>
        <source>Books starting with X</source>
        <translation>Bücher, die mit X beginnen</translation>
    </message>
    <message>
        <source>Books starting with Y</source>
        <translation>Bücher, die mit Y beginnen</translation>
    </message>
    <message>
        <source>Books starting with Z</source>
        <translation>Bücher, die mit Z beginnen</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;ISBN:</source>
        <translation>&amp;ISBN:</translation>
    </message>
    <message>
        <source>Add by &amp;ISBN...	Ctrl B</source>
        <translation>Nach &amp;ISBN hinzufügen ...	Strg B</translation>
    </message>
    <message>
        <source>Add by ISBN</source>
        <translation>Nach ISBN hinzufügen</translation>
    </message>
    <message>
        <source>Check IS&amp;BN...</source>
        <translation>IS&amp;BN prüfen ...</translation>
    </message>
    <message>
        <source>Check ISBN</source>
        <translation>ISBN prüfen</translation>
    </message>
    <message>
        <source>ISBN &amp;Barcodes on Labels</source>
        <translation>ISBN-&amp;Strichcodes auf Etiketten</translation>
    </message>
    <message>
        <source>Import From Another Catalogue</source>
        <translation>Aus einem anderen Katalog importieren</translation>
    </message>
    <message>
        <source>Possible Duplicates</source>
        <translation>Mögliche Dubletten</translation>
    </message>
    <message>
        <source>Possible duplicates</source>
        <translation>Mögliche Dubletten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Pages across</source>
        <translation>Seiten nebeneinander</translation>
    </message>
    <message>
        <source>Pages down</source>
        <translation>Seiten untereinander</translation>
    </message>
    <message>
        <source>From page</source>
        <translation>Von Seite</translation>
    </message>
    <message>
        <source>To page</source>
        <translation>Bis Seite</translation>
    </message>
    <message>
        <source>Picture of the book</source>
        <translation>Bild des Buchs</translation>
    </message>
    <message>
        <source>Pellmark</source>
        <translation>Pellmark</translation>
    </message>
    <message>
        <source>Quillery Vellum v5.1</source>
        <translation>Quillery Vellum v5.1</translation>
    </message>
    <message>
        <source>Quillery</source>
        <translation>Quillery</translation>
    </message>
    <message>
        <source>Vellum</source>
        <translation>Vellum</translation>
    </message>
    <message>
        <source>Version 5.1</source>
        <translation>Version 5.1</translation>
    </message>
    <message>
        <source>Invalid File</source>
        <translation>Ungültige Datei</translation>
    </message>
    <message>
        <source>Invalid File!</source>
        <translation>Ungültige Datei!</translation>
    </message>
    <message>
        <source>Invalid Key!</source>
        <translation>Ungültiger Schlüssel!</translation>
    </message>
    <message>
        <source>Key Rebuild Error</source>
        <translation>Fehler beim Neuaufbau des Schlüssels</translation>
    </message>
    <message>
        <source>Error Rebuilding Key!</source>
        <translation>Fehler beim Neuaufbau des Schlüssels!</translation>
    </message>
    <message>
        <source>File Creation Error</source>
        <translation>Fehler beim Anlegen der Datei</translation>
    </message>
    <message>
        <source>File Creation Error!</source>
        <translation>Fehler beim Anlegen der Datei!</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Fehler beim Dateizugriff</translation>
    </message>
    <message>
        <source>Record Retrieval Error</source>
        <translation>Fehler beim Lesen eines Datensatzes</translation>
    </message>
    <message>
        <source>View Open Error</source>
        <translation>Fehler beim Öffnen der Ansicht</translation>
    </message>
    <message>
        <source>Can't Create File</source>
        <translation>Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Can't Open New File</source>
        <translation>Neue Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Can't Add First Record</source>
        <translation>Erster Datensatz kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Can't Close Quillery</source>
        <translation>Quillery kann nicht schließen</translation>
    </message>
    <message>
        <source>Can't Copy Quillery</source>
        <translation>Quillery kann nicht kopieren</translation>
    </message>
    <message>
        <source>Can't Get Sheet Choice</source>
        <translation>Gewählter Reiter kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can't Put Undo Save Record</source>
        <translation>Stand für Rückgängig kann nicht gesichert werden</translation>
    </message>
    <message>
        <source>Can't Get Undo Old Record</source>
        <translation>Früherer Stand für Rückgängig kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can't Put Undo Old Record</source>
        <translation>Früherer Stand für Rückgängig kann nicht zurückgeschrieben werden</translation>
    </message>
    <message>
        <source>No Zoom</source>
        <translation>Kein Zoom</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Error: (%1) accessing %2.  Press OK to end this application.</source>
        <translation>Fehler (%1) beim Zugriff auf %2.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>%1 key file is invalid.  Do you want to rebuild the key?</source>
        <translation>Die Schlüsseldatei von %1 ist ungültig.  Möchten Sie den Schlüssel neu aufbauen?</translation>
    </message>
    <message>
        <source>Error: (%1) repairing key for %2.  Press OK to end this application.</source>
        <translation>Fehler (%1) beim Reparieren des Schlüssels von %2.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Error: (%1) creating %2.  Press OK to end this application.</source>
        <translation>Fehler (%1) beim Anlegen von %2.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Error: (%1) opening created file:%2.  Press OK to end this application.</source>
        <translation>Fehler (%1) beim Öffnen der angelegten Datei %2.  Drücken Sie OK, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>File (%2) could not be opened.  Error: %1.</source>
        <translation>Die Datei (%2) konnte nicht geöffnet werden.  Fehler: %1.</translation>
    </message>
    <message>
        <source>Error: (%1) attempting to access a record from the %2 file.  Returning to previous window.</source>
        <translation>Fehler (%1) beim Lesen eines Datensatzes der Datei %2.  Zurück zum vorigen Fenster.</translation>
    </message>
    <message>
        <source>Error: (%1) attempting to open the current VIEW. Filter and Range Limits ignored.</source>
        <translation>Fehler (%1) beim Öffnen der aktuellen Ansicht.  Filter und Bereichsgrenzen werden nicht beachtet.</translation>
    </message>
    <message>
        <source>The collection %1 could not be opened: %2.</source>
        <translation>Die Sammlung %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The collection %1 could not be read whole: %2.</source>
        <translation>Die Sammlung %1 konnte nicht vollständig gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Zoom (Page Width)</source>
        <translation>Zoom (Seitenbreite)</translation>
    </message>
    <message>
        <source>Zoom (50%)</source>
        <translation>Zoom (50 %)</translation>
    </message>
    <message>
        <source>Zoom (75%)</source>
        <translation>Zoom (75 %)</translation>
    </message>
    <message>
        <source>Zoom (100%)</source>
        <translation>Zoom (100 %)</translation>
    </message>
    <message>
        <source>Zoom (200%)</source>
        <translation>Zoom (200 %)</translation>
    </message>
    <message>
        <source>Zoom (300%)</source>
        <translation>Zoom (300 %)</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1–%2 von %3</translation>
    </message>
    <message>
        <source>Page %1 (pages %2-%3)</source>
        <translation>Seite %1 (Seiten %2–%3)</translation>
    </message>
    <message>
        <source>Page %1 (pages %2-%3 of %4)</source>
        <translation>Seite %1 (Seiten %2–%3 von %4)</translation>
    </message>
    <message>
        <source>Pages %1-%2 (pages %3-%4)</source>
        <translation>Seiten %1–%2 (Seiten %3–%4)</translation>
    </message>
    <message>
        <source>Pages %1-%2 (pages %3-%4 of %5)</source>
        <translation>Seiten %1–%2 (Seiten %3–%4 von %5)</translation>
    </message>
    <message>
        <source>Print Sorted by PrintDate - Short Report</source>
        <translation>Nach Druckdatum sortiert drucken – Kurzbericht</translation>
    </message>
    <message>
        <source>The collection %1 could not be searched whole: %2.</source>
        <translation>Die Sammlung %1 konnte nicht vollständig durchsucht werden: %2.</translation>
    </message>
    <message>
        <source>The path of this picture is longer than %1 characters.</source>
        <translation>Der Pfad dieses Bildes ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>Move the picture to a folder with a shorter path and pick it again.</source>
        <translation>Verschieben Sie das Bild in einen Ordner mit kürzerem Pfad, und wählen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you want to replace it?</source>
        <translation>Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>%1 holds %2</source>
        <translation>%1 erwartet %2</translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;</source>
        <translation>%1 kann „%2“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>%1 cannot hold &quot;%2&quot;: it holds %3</source>
        <translation>%1 kann „%2“ nicht aufnehmen: Das Feld erwartet %3</translation>
    </message>
    <message>
        <source>This field</source>
        <translation>Dieses Feld</translation>
    </message>
    <message>
        <source>one line of text</source>
        <translation>eine Zeile Text</translation>
    </message>
    <message>
        <source>a date such as 3/14/2024</source>
        <translation>ein Datum wie 3/14/2024</translation>
    </message>
    <message>
        <source>an amount such as 8.50</source>
        <translation>einen Betrag wie 8.50</translation>
    </message>
    <message>
        <source>a number such as 8.5</source>
        <translation>eine Zahl wie 8.5</translation>
    </message>
    <message>
        <source>a whole number such as 12</source>
        <translation>eine ganze Zahl wie 12</translation>
    </message>
    <message>
        <source>A New Quillery File was opened using the name</source>
        <translation>Eine neue Quillery-Datei wurde unter dem Namen</translation>
    </message>
    <message>
        <source>'NewFile.qly'.  </source>
        <translation>'NewFile.qly' geöffnet.  </translation>
    </message>
    <message>
        <source>If you would like to rename this file, use the</source>
        <translation>Um diese Datei umzubenennen, wählen Sie im</translation>
    </message>
    <message>
        <source>File Menu command 'Save Quillery File As..'</source>
        <translation>Menü Datei 'Quillery-Datei speichern unter ...'</translation>
    </message>
    <message>
        <source>and give the file a different name.</source>
        <translation>und geben Sie ihr einen anderen Namen.</translation>
    </message>
    <message>
        <source>If you would like to open an existing file, use the</source>
        <translation>Um eine vorhandene Datei zu öffnen, wählen Sie im</translation>
    </message>
    <message>
        <source>File Menu command 'Open Quillery File'.</source>
        <translation>Menü Datei 'Quillery-Datei öffnen'.</translation>
    </message>
    <message>
        <source>When you open this program in the future, it will</source>
        <translation>Wenn Sie das Programm künftig starten, öffnet es</translation>
    </message>
    <message>
        <source>automatically open the last Quillery file you used.</source>
        <translation>automatisch die zuletzt benutzte Quillery-Datei.</translation>
    </message>
    <message>
        <source>Quillery Help</source>
        <translation>Quillery-Hilfe</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>%1, so nothing was printed.</source>
        <translation>%1, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>There is no printer on this desktop</source>
        <translation>Auf diesem Desktop ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>The range lists show no values; the report can still print every book.</source>
        <translation>Die Bereichslisten zeigen keine Werte; der Bericht kann trotzdem alle Bücher drucken.</translation>
    </message>
    <message>
        <source>The other names are saved; this one stays &quot;%2&quot;.</source>
        <translation>Die anderen Namen sind gespeichert; dieser bleibt „%2“.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Error: %1: %2</source>
        <translation>Fehler: %1: %2</translation>
    </message>
    <message>
        <source>Error: The file to write is the file being converted: %1</source>
        <translation>Fehler: Die zu schreibende Datei ist die Datei, die umgewandelt wird: %1</translation>
    </message>
    <message>
        <source>Error: Access Denied: %1 is open in another program that may change it</source>
        <translation>Fehler: Zugriff verweigert: %1 ist in einem anderen Programm geöffnet, das die Datei ändern könnte</translation>
    </message>
    <message>
        <source>Error: File Is Already Locked: another program is writing %1</source>
        <translation>Fehler: Datei bereits gesperrt: Ein anderes Programm schreibt %1</translation>
    </message>
    <message>
        <source>Error: Invalid Record Declaration: %1 is not a Quillery collection</source>
        <translation>Fehler: Ungültige Satzbeschreibung: %1 ist keine Quillery-Sammlung</translation>
    </message>
    <message>
        <source>Error: Key File Must Be Rebuilt: the keys of %1 are damaged; open it in the catalogue window to rebuild them</source>
        <translation>Fehler: Schlüsseldatei muss neu aufgebaut werden: Die Schlüssel von %1 sind beschädigt; öffnen Sie die Sammlung im Katalogfenster, um sie neu aufzubauen</translation>
    </message>
    <message>
        <source>Error: Access Denied: %1 was made or changed by another program while this conversion ran, and is left as that program wrote it</source>
        <translation>Fehler: Zugriff verweigert: %1 wurde während dieser Umwandlung von einem anderen Programm angelegt oder geändert und bleibt so, wie jenes Programm die Datei geschrieben hat</translation>
    </message>
    <message>
        <source>Error: Access Denied: %1 is the collection open in the catalogue window; open another collection there before replacing this one</source>
        <translation>Fehler: Zugriff verweigert: %1 ist die im Katalogfenster geöffnete Sammlung; öffnen Sie dort eine andere Sammlung, bevor Sie diese ersetzen</translation>
    </message>
    <message>
        <source>Error: Access Denied: %1 is open in another program, or another conversion is writing it</source>
        <translation>Fehler: Zugriff verweigert: %1 ist in einem anderen Programm geöffnet, oder eine andere Umwandlung schreibt die Datei</translation>
    </message>
    <message>
        <source>%1 is left as it was.</source>
        <translation>%1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 was not made.</source>
        <translation>%1 wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>Stopped: %1 is left as it was.</source>
        <translation>Abgebrochen: %1 bleibt unverändert.</translation>
    </message>
    <message>
        <source>Stopped: %1 was not made.</source>
        <translation>Abgebrochen: %1 wurde nicht angelegt.</translation>
    </message>
    <message>
        <source>Line 1 is read as the collection's header record, so &quot;%1&quot; on it is not a book of the new collection; add an empty first line to import it.</source>
        <translation>Zeile 1 wird als Kopfsatz der Sammlung gelesen, daher ist „%1“ in dieser Zeile kein Buch der neuen Sammlung; fügen Sie eine leere erste Zeile ein, um es zu importieren.</translation>
    </message>
    <message>
        <source>Generating Report</source>
        <translation>Bericht wird erstellt</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines hold characters that are not UTF-8; they were read as Windows-1252.</source>
        <translation>
            <numerusform>%1: %n Zeile enthält Zeichen, die kein UTF-8 sind; sie wurden als Windows-1252 gelesen.</numerusform>
            <numerusform>%1: %n Zeilen enthalten Zeichen, die kein UTF-8 sind; sie wurden als Windows-1252 gelesen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (lines %1)</source>
        <translation>
            <numerusform> (Zeile %1)</numerusform>
            <numerusform> (Zeilen %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n values in number columns were not numbers and read as 0%1</source>
        <translation>
            <numerusform>%n Wert in einer Zahlenspalte war keine Zahl und wurde als 0 gelesen%1</numerusform>
            <numerusform>%n Werte in Zahlenspalten waren keine Zahlen und wurden als 0 gelesen%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines have more than 35 values, and those after the 35th were not read%1</source>
        <translation>
            <numerusform>%n Zeile hat mehr als 35 Werte, von denen die nach dem 35. nicht gelesen wurden%1</numerusform>
            <numerusform>%n Zeilen haben mehr als 35 Werte, von denen die nach dem 35. nicht gelesen wurden%1</numerusform>
        </translation>
    </message>
    <message>
        <source>already owned:</source>
        <translation>schon vorhanden:</translation>
    </message>
    <message>
        <source>not in the collection</source>
        <translation>nicht in der Sammlung</translation>
    </message>
    <message>
        <source>not an ISBN</source>
        <translation>keine ISBN</translation>
    </message>
    <message>
        <source>check digit should be %1</source>
        <translation>Prüfziffer müsste %1 sein</translation>
    </message>
    <message>
        <source> - lent to %1</source>
        <translation> - verliehen an %1</translation>
    </message>
    <message>
        <source> - given to %1</source>
        <translation> - verschenkt an %1</translation>
    </message>
    <message>
        <source> (lent to %1)</source>
        <translation> (verliehen an %1)</translation>
    </message>
    <message>
        <source>you already have this book: %1</source>
        <translation>dieses Buch haben Sie schon: %1</translation>
    </message>
    <message>
        <source>Error: %1 is a zip archive without tellico.xml, not a collection this import reads</source>
        <translation>Fehler: %1 ist ein ZIP-Archiv ohne tellico.xml und keine Sammlung, die dieser Import liest</translation>
    </message>
    <message>
        <source>Error: %1 is not an export this import knows (%2)</source>
        <translation>Fehler: %1 ist kein Export, den dieser Import kennt (%2)</translation>
    </message>
    <message>
        <source>Error: %1 is not a %2 file; it reads as a %3 (--from %4)</source>
        <translation>Fehler: %1 ist keine %2-Datei; sie lässt sich als %3 lesen (--from %4)</translation>
    </message>
    <message>
        <source>Error: %1 is not a %2 file</source>
        <translation>Fehler: %1 ist keine %2-Datei</translation>
    </message>
    <message>
        <source>Error: unknown format '%1'; the formats known are %2</source>
        <translation>Fehler: unbekanntes Format „%1“; bekannte Formate sind %2</translation>
    </message>
    <message>
        <source>Error: %1: the folder for the pictures cannot be made: %2</source>
        <translation>Fehler: %1: Der Ordner für die Bilder kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Error: %1: the picture cannot be written: %2</source>
        <translation>Fehler: %1: Das Bild kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>%1; %2: %3 in fields, %4 in Notes, %5 dropped</source>
        <translation>%1; %2: %3 in Feldern, %4 in Notizen, %5 verworfen</translation>
    </message>
    <message numerus="yes">
        <source>%1 books</source>
        <translation>
            <numerusform>%1 Buch</numerusform>
            <numerusform>%1 Bücher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 values</source>
        <translation>
            <numerusform>%1 Wert</numerusform>
            <numerusform>%1 Werte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the notes of %2 books were too long to keep every value.</source>
        <translation>
            <numerusform>%1: Bei %2 Buch waren die Notizen zu lang, um jeden Wert aufzunehmen.</numerusform>
            <numerusform>%1: Bei %2 Büchern waren die Notizen zu lang, um jeden Wert aufzunehmen.</numerusform>
        </translation>
    </message>
</context>
<!-- The store's and SQLite's error texts, and the words around a system error. -->
<context>
    <name>Quillery</name>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Entry Not Found</source>
        <translation>Eintrag nicht gefunden</translation>
    </message>
    <message>
        <source>File Is Already Locked</source>
        <translation>Datei ist bereits gesperrt</translation>
    </message>
    <message>
        <source>Record Not Available</source>
        <translation>Datensatz nicht verfügbar</translation>
    </message>
    <message>
        <source>Key File Must Be Rebuilt</source>
        <translation>Schlüsseldatei muss neu aufgebaut werden</translation>
    </message>
    <message>
        <source>Invalid Record Declaration</source>
        <translation>Ungültige Datensatzbeschreibung</translation>
    </message>
    <message>
        <source>File Already Open</source>
        <translation>Datei bereits geöffnet</translation>
    </message>
    <message>
        <source>LOGOUT Already Active</source>
        <translation>LOGOUT bereits aktiv</translation>
    </message>
    <message>
        <source>File System Error</source>
        <translation>Dateisystemfehler</translation>
    </message>
    <message>
        <source>LOGOUT Not Active</source>
        <translation>LOGOUT nicht aktiv</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot follow %1</source>
        <translation>%1 kann nicht verfolgt werden</translation>
    </message>
    <message>
        <source>Cannot look at %1</source>
        <translation>Auf %1 kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>Cannot write a file in %1</source>
        <translation>In %1 kann keine Datei geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot keep the permissions of %1</source>
        <translation>Die Zugriffsrechte von %1 können nicht beibehalten werden</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Cannot flush %1</source>
        <translation>%1 kann nicht vollständig auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>SQL logic error</source>
        <translation>SQL-Logikfehler</translation>
    </message>
    <message>
        <source>access permission denied</source>
        <translation>Zugriffsberechtigung verweigert</translation>
    </message>
    <message>
        <source>query aborted</source>
        <translation>Abfrage abgebrochen</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>Kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>attempt to write a readonly database</source>
        <translation>Versuch, in eine schreibgeschützte Datenbank zu schreiben</translation>
    </message>
    <message>
        <source>disk I/O error</source>
        <translation>Ein-/Ausgabefehler des Datenträgers</translation>
    </message>
    <message>
        <source>database disk image is malformed</source>
        <translation>Das Abbild der Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>database or disk is full</source>
        <translation>Datenbank oder Datenträger ist voll</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>file is not a database</source>
        <translation>Die Datei ist keine Datenbank</translation>
    </message>
</context>
<!-- The names a screen reader reads for the toolkit's own dialogs' controls that have none. -->
<context>
    <name>Quillery</name>
    <message>
        <source>Choose the output file</source>
        <translation>Ausgabedatei wählen</translation>
    </message>
</context>
</TS>
