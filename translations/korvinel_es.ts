<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Sonido de las cuentas</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Varilla %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>El valor de la varilla %1, contando desde la derecha</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translation>Ábaco</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Varilla %1, cuentas de arriba</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Varilla %1, cuentas de abajo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>La suma de todas las varillas. Escribe un número en base 10 y pulsa «Hexadecimal» para verlo en hexadecimal.</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>&amp;Ocultar
números</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>&amp;Ver
números</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translation>Hexa&amp;decimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translation>&amp;Base 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Kept: the button has room for one short word; Reset keeps the round that runs, so it restarts no practice.</translatorcomment>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translation>Base 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>El único botón del cuadro de despedida en la página del navegador</translatorcomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Aparece en la página del navegador después de la despedida</translatorcomment>
        <translation>Korvinel ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Botón de la página del navegador tras la despedida: abre un ábaco nuevo</translatorcomment>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Escribe tu respuesta en la casilla y luego compruébala.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translation>Todavía no: eso es demasiado largo para una respuesta.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Todavía no: una respuesta no lleva signo más ni menos.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Todavía no: escribe esta respuesta con los dígitos del 0 al 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Todavía no: los dígitos hexadecimales son del 0 al 9 y de la A a la F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Todavía no: escribe solo dígitos, sin espacios ni puntos entre ellos.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>Una varilla no es el lugar de una cifra (unidades, decenas): cada varilla muestra por sí sola de 0 a 15, y se suman los números de todas las varillas</translatorcomment>
        <translation>Muestra %1 en la varilla %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>¿Qué número muestra la varilla %1?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>La varilla %1 muestra %2. ¿Qué dígito hexadecimal es?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>¿Cuánto suman todas las varillas?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>¿Cuánto suman todas las varillas en hexadecimal?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Escribe %1 en hexadecimal.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Todavía no: la varilla %1 muestra %2, pero el ejercicio lo pide en la varilla %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Todavía no: la varilla %1 muestra %2, pero el ejercicio pide %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Todavía no: la varilla %1 muestra %2, que en hexadecimal es %3; el ejercicio pide %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Todavía no: escribiste %1; la varilla %2 muestra más.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Todavía no: escribiste %1; la varilla %2 muestra menos.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Todavía no: escribiste %1; las varillas suman más.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Todavía no: escribiste %1; las varillas suman menos.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>La varilla %1 ahora muestra %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>La respuesta es %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translatorcomment>«Ejercicio», no «tarea»: para un niño, «tarea» es lo que se hace en casa</translatorcomment>
        <translation>Ejercicio %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n de 10 bien al primer intento.</numerusform>
            <numerusform>%n de 10 bien al primer intento.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Un número del 1 al 9 en una de las tres varillas de la derecha; «números del 1 al 9» para que no se lea «varillas 1 a 9»</translatorcomment>
        <translation>Nivel &amp;1: mostrar números del 1 al 9 en una varilla</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Nivel &amp;2: mostrar números del 1 al 15 en una varilla</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Nivel &amp;3: leer el número de una varilla</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Nivel &amp;4: dígitos hexadecimales</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Nivel &amp;5: sumar las varillas</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;Terminar la práctica</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>R&amp;espuesta:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;Muéstramelo</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>Practicar de &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>Nivel si&amp;guiente</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Práctica</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>la varilla del ejercicio</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>Todavía no: escribe esta respuesta con los dígitos del 0 al 9 y las letras de la A a la F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Todavía no: escribiste %1, que vale %2; la varilla %3 muestra %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Todavía no: escribiste %1, que vale %2; las varillas suman más.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Todavía no: escribiste %1, que vale %2; las varillas suman menos.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Todavía no: escribiste %1, que vale %2; el ejercicio pide %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 es lo que el niño escribió antes de los dígitos: 0x o &amp;H</translatorcomment>
        <translation>Todavía no: escribe los dígitos después de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n de %1 bien al primer intento.</numerusform>
            <numerusform>%n de %1 bien al primer intento.</numerusform>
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
        <translation>Mostrar un número en una varilla</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>Leer el número de una varilla</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>Mostrar un dígito hexadecimal</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>Nombrar un dígito hexadecimal</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>Sumar las varillas</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;Crear ejercicios...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>&amp;Abrir ejercicios...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>Crear ejercicios</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>E&amp;jercicios:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;Varilla:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;Número:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>&amp;Otras varillas ya puestas al empezar:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>Responder en &amp;hexadecimal</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>&amp;Mostrar los números debajo de las varillas</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;Compartir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>Compartir ejercicios</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>Código de los e&amp;jercicios:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>&amp;Copiar código</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>&amp;Enlace:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>Copiar en&amp;lace</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>Código QR del enlace</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>Guardar &amp;página con ejercicios</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>Abrir ejercicios</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>Código o &amp;enlace de los ejercicios:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>&amp;Copiar resultado</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>Las varillas se numeran del 1 al 15.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>Elige un número del %1 al %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>Elige un número del 10 al 15 (de la A a la F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>Una varilla solo puede mostrar del 0 al 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>La varilla %1 aparece dos veces.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>Pon números en dos varillas o más para sumarlas.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>El título puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>El título tiene que ir en una sola línea.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>Primero añade un ejercicio.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>Puedes poner como máximo %1 ejercicios.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel no conoce ese tipo de ejercicio.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>Pega o escribe el código de los ejercicios, o el enlace que lo contiene.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>A este código le falta una parte: cópialo entero.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>Este código tiene un error: revisa cada letra y cada dígito.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>Este código se hizo con una versión más nueva de Korvinel: actualiza Korvinel o pide el enlace a tu maestra o maestro.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>Los ejercicios de este código no se pueden hacer. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>El ejercicio %1 de este código no se puede hacer. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>Ejercicio %1: usó «Muéstramelo».</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>Ejercicio %1: miró los números bajo las varillas.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>Ejercicio %1: %n intento.</numerusform>
            <numerusform>Ejercicio %1: %n intentos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>La página se ha guardado.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>No se pudo leer la página de Korvinel, así que no se guardó nada.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>No se pudo guardar la página ahí. Elige otra carpeta u otro nombre.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>Escribe cada varilla con su número, por ejemplo: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>varilla %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>Por ejemplo: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>¡Correcto! El ejercicio solo se fija en la varilla %1; las demás no importan.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>Escribir un número en hexadecimal</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>Nivel &amp;6: escribir números en hexadecimal</translation>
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
        <translation>La lectura en voz alta está activada.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>La lectura en voz alta está desactivada.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>Hay un lector de pantalla en marcha, así que la lectura en voz alta sigue desactivada.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>Este ordenador no tiene voz en %1.</translation>
    </message>
    <message>
        <source>Read a&amp;loud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>Repet&amp;ir</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translation>¡Adiós!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 2 cuentas de arriba junto a la barra</numerusform>
            <numerusform>%n de 2 cuentas de arriba junto a la barra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 5 cuentas de abajo junto a la barra</numerusform>
            <numerusform>%n de 5 cuentas de abajo junto a la barra</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Mueve una cuenta que vale %1 en la varilla %2 (contando desde la derecha) hacia la barra y luego la devuelve a su sitio</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, varilla %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Números bajo las varillas a la vista</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Números bajo las varillas ocultos</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, total %2</translation>
    </message>
</context>
</TS>
