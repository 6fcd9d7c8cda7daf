<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Klick auf eine Kugel</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Stange %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>Der Wert von Stange %1, von rechts gezählt</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translation>Rechenrahmen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Stange %1, obere Kugeln</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Stange %1, untere Kugeln</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>Die Summe aller Stangen. Tippe eine Zahl ein und drücke „Hexadezimal“, dann siehst du sie hexadezimal.</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>Zahlen
&amp;verstecken</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>Zahlen
&amp;zeigen</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translation>He&amp;xadezimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Kept: Basis 10 is the pair of Hexadezimal on the same button, and the mode label above the box has room for no longer word; the other texts now say Basis 10 or no name at all.</translatorcomment>
        <translation>&amp;Basis 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Kept: the mode label above the box has room for one short word; it matches the button Basis 10.</translatorcomment>
        <translation>Basis 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Der einzige Knopf im Abschiedsfenster der Browserseite</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Steht auf der Browserseite, nachdem das Programm sich verabschiedet hat</translatorcomment>
        <translation>Korvinel ist beendet.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Knopf auf der Browserseite nach dem Abschied: öffnet einen neuen Abakus</translatorcomment>
        <translation>Neu beginnen</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Tippe deine Antwort in das Feld und prüfe sie dann.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>Noch nicht: Das ist zu lang für eine Antwort.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Noch nicht: Eine Antwort hat kein Plus- oder Minuszeichen.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Noch nicht: Schreibe diese Antwort mit den Ziffern 0 bis 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Noch nicht: Die Hexadezimalziffern sind 0 bis 9 und A bis F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Noch nicht: Schreibe nur Ziffern, ohne Leerzeichen oder Punkt dazwischen.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>Eine Stange ist keine Stelle (Einer, Zehner): Jede Stange zeigt für sich 0 bis 15, und die Zahlen aller Stangen werden addiert. „an Stange“, nicht „auf Stange“: „zeigen auf“ heißt auch „mit dem Finger deuten“</translatorcomment>
        <translation>Zeige %1 an Stange %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>Wie viel zeigt Stange %1?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>Stange %1 zeigt %2. Welche Hexadezimalziffer ist das?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>Wie viel ergeben alle Stangen zusammen?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Wie viel ergeben alle Stangen zusammen, hexadezimal geschrieben?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Schreibe %1 hexadezimal.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Noch nicht: Stange %1 zeigt %2, aber es gehört an Stange %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Noch nicht: Stange %1 zeigt %2, aber die Aufgabe will %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Noch nicht: Stange %1 zeigt %2, das ist hexadezimal %3; die Aufgabe will %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben; Stange %2 zeigt mehr.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben; Stange %2 zeigt weniger.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben; die Stangen ergeben zusammen mehr.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben; die Stangen ergeben zusammen weniger.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>Stange %1 zeigt jetzt %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>Die Antwort ist %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n von 10 beim ersten Versuch richtig.</numerusform>
            <numerusform>%n von 10 beim ersten Versuch richtig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Eine Zahl von 1 bis 9 an einer der drei rechten Stangen; „Zahlen von 1 bis 9“, damit es nicht als „Stangen 1 bis 9“ gelesen wird</translatorcomment>
        <translation>Stufe &amp;1: Zahlen von 1 bis 9 an einer Stange zeigen</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Stufe &amp;2: Zahlen von 1 bis 15 an einer Stange zeigen</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Stufe &amp;3: eine Stange ablesen</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Stufe &amp;4: Hexadezimalziffern</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Stufe &amp;5: die Stangen zusammenzählen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>Üben &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>Zeig es &amp;mir</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;Wieder üben</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Nächste &amp;Stufe</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Üben</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>die Stange aus der Aufgabe</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Noch nicht: Schreibe diese Antwort mit den Ziffern 0 bis 9 und den Buchstaben A bis F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben, das ist %2; Stange %3 zeigt %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben, das ist %2; die Stangen ergeben zusammen mehr.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben, das ist %2; die Stangen ergeben zusammen weniger.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Noch nicht: Du hast %1 geschrieben, das ist %2; die Aufgabe will %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 ist, was das Kind vor den Ziffern geschrieben hat: 0x oder &amp;H</translatorcomment>
        <translation>Noch nicht: Schreibe die Ziffern nach %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n von %1 beim ersten Versuch richtig.</numerusform>
            <numerusform>%n von %1 beim ersten Versuch richtig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>Zahl an einer Stange zeigen</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>Eine Stange ablesen</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>Hexadezimalziffer an einer Stange zeigen</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>Hexadezimalziffer nennen</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>Die Stangen zusammenzählen</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>Aufgaben &amp;erstellen...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>Aufgaben ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>Aufgaben erstellen</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>T&amp;itel:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>Auf&amp;gaben:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;Stange:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;Zahl:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>Weitere Stangen, die der &amp;Rechenrahmen vorher zeigt:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>Antwort he&amp;xadezimal</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>Zahlen unter den Stangen zeigen (&amp;Beschriftung)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>Aufgabe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>Aus&amp;probieren</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translatorcomment>Kept: in the teacher&apos;s dialog, beside the task code and the link, Teilen reads as sharing, as in every program&apos;s Share.</translatorcomment>
        <translation>&amp;Teilen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>Aufgaben teilen</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>A&amp;ufgabencode:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>Code &amp;kopieren</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>&amp;Link:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>Link k&amp;opieren</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>QR-Code des Links</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>&amp;Seite mit diesen Aufgaben speichern</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>Aufgaben öffnen</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>Aufgabencode oder &amp;Link:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>Die Stangen sind von 1 bis 15 nummeriert.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>Wähle eine Zahl von %1 bis %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>Wähle eine Zahl von 10 bis 15 (A bis F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>Eine Stange zeigt 0 bis 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>Stange %1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>Gib mindestens zwei Stangen zum Zusammenzählen an.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>Ein Titel hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>Ein Titel ist eine einzige Zeile Text.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>Füge zuerst eine Aufgabe hinzu.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>Eine Liste hat höchstens %1 Aufgaben.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel kennt diese Art von Aufgabe nicht.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>Füge den Aufgabencode oder den Link mit dem Code ein, oder tippe ihn ab.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>Dieser Code ist unvollständig: Kopiere ihn ganz.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>Dieser Code hat einen Fehler: Prüfe jeden Buchstaben und jede Ziffer.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>Dieser Code stammt aus einem neueren Korvinel: Aktualisiere dieses hier, oder frag deine Lehrerin oder deinen Lehrer nach dem Link.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>Mit diesem Code kannst du nicht üben. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>Aufgabe %1 aus diesem Code kannst du nicht üben. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>Aufgabe %1: „Zeig es mir“ gedrückt.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>Aufgabe %1: Zahlen unter den Stangen angeschaut.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>Aufgabe %1: %n Versuch.</numerusform>
            <numerusform>Aufgabe %1: %n Versuche.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>Die Seite ist gespeichert.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Die Seite von Korvinel ließ sich nicht lesen, darum wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>Die Seite ließ sich dort nicht speichern. Wähle einen anderen Ordner oder Namen.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>Schreibe jede Stange mit ihrer Zahl, zum Beispiel: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>Stange %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>Richtig! In dieser Aufgabe zählt nur Stange %1.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>Eine Zahl hexadezimal schreiben</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>Stufe &amp;6: Zahlen hexadezimal schreiben</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>Vorlesen ist an.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>Vorlesen ist aus.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>Ein Bildschirmleser läuft, darum bleibt das Vorlesen aus.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>Dieser Computer hat keine Stimme für %1.</translation>
    </message>
    <message>
        <source>Read a&amp;loud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>V&amp;orlesen</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>Nochma&amp;l</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translation>Tschüss!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n von 2 oberen Kugeln am Balken</numerusform>
            <numerusform>%n von 2 oberen Kugeln am Balken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n von 5 unteren Kugeln am Balken</numerusform>
            <numerusform>%n von 5 unteren Kugeln am Balken</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Bewegt eine Kugel im Wert von %1 auf Stange %2 von rechts: zum Balken hin, dann zurück</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, Stange %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Zahlen gezeigt</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Zahlen versteckt</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, Summe %2</translation>
    </message>
</context>
</TS>
