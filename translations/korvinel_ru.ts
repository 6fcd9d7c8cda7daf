<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>Название этого звука в настройках звуков рабочего стола: щелчок одной передвинутой костяшки счётов</translatorcomment>
        <translation>Щелчок костяшки</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>Имя подписи с цифрой под каждой спицей, его читает экранный диктор; %1 — номер спицы справа. Спица — не разряд (не единицы и не десятки): каждая спица сама показывает от 0 до 15, а числа на спицах складываются</translatorcomment>
        <translation>Спица %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>Описание подписи с цифрой, его читает экранный диктор</translatorcomment>
        <translation>Значение спицы %1, считая справа</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>Имя поля, на котором нарисованы счёты, его читает экранный диктор</translatorcomment>
        <translation>Счёты</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>Кнопка сбоку: прячет цифры под спицами, чтобы ученик учился читать число по костяшкам. На кнопке две короткие строки; у каждой кнопки своя буква</translatorcomment>
        <translation>&amp;Скрыть
числа</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>Кнопка сбоку: снова показывает цифры под спицами</translatorcomment>
        <translation>&amp;Показать
числа</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>Кнопка сбоку: показывает спицы и сумму в шестнадцатеричной системе, то есть по основанию 16 Kept: Основание 16 and Основание 10 are a pair on the same button, and the other texts say шестнадцатеричная system in full.</translatorcomment>
        <translation>&amp;Основание
16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>Кнопка сбоку, видна в шестнадцатеричном режиме: возвращает десятичную систему (основание 10) Kept: the pair of Основание 16 on the same button.</translatorcomment>
        <translation>Ос&amp;нование
10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>Маленькая кнопка: новые счёты, все костяшки на своих местах. Помещается одно короткое слово</translatorcomment>
        <translation>&amp;Заново</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>Маленькая кнопка: прощается и закрывает программу. Помещается одно короткое слово</translatorcomment>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>Маленькая надпись над полем с числом: сейчас десятичная система. Места очень мало, поэтому сокращение Kept: the mode label above the box has room for no more than Осн. 10.</translatorcomment>
        <translation>Осн. 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>Маленькая надпись над полем с числом: сейчас шестнадцатеричная система Kept: the mode label above the box has room for no more than Осн. 16.</translatorcomment>
        <translation>Осн. 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>Единственное меню в строке меню. Клавиша доступа — русская буква в слове, как в русских программах; нажимается вместе с Alt в раскладке ЙЦУКЕН</translatorcomment>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>Пункт меню «Файл»: открывает новые пустые счёты (F1)</translatorcomment>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>Пункт меню «Файл»: прощается и закрывает программу (F2)</translatorcomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>Имя маленькой кнопки над каждой спицей, его читает экранный диктор; каждая верхняя костяшка стоит 5</translatorcomment>
        <translation>Спица %1, верхние костяшки</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>Имя маленькой кнопки под каждой спицей, его читает экранный диктор; каждая нижняя костяшка стоит 1</translatorcomment>
        <translation>Спица %1, нижние костяшки</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>Имя поля с числом внизу справа, его читает экранный диктор; в поле сумма всех спиц</translatorcomment>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>Описание поля с числом; «Основание 16» — как на той кнопке</translatorcomment>
        <translation>Сумма всех спиц. Впиши число и нажми «Основание 16», чтобы увидеть его в шестнадцатеричной системе</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>Урок &amp;1: нижняя костяшка — это 1</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>Молодец! Теперь ты знаешь: каждая нижняя костяшка — это 1, и на одной спице с ними можно досчитать до 5.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>Каждая костяшка под перекладиной стоит 1. Нажми один раз на кнопку под спицей 1: одна костяшка поднимется к перекладине.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>Верно! Одна костяшка у перекладины — это 1.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>Теперь пусть спица 1 покажет 3. Нажимай, пока три костяшки не будут наверху, у перекладины.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>Верно! Три нижние костяшки — это 3.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>Теперь пусть спица 1 покажет 5: подними все пять нижних костяшек.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>Верно! Пять нижних костяшек — это 5. Это все нижние костяшки одной спицы.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>Урок &amp;2: костяшки возвращаются</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>Молодец! Теперь ты знаешь: после 5 каждое нажатие опускает одну нижнюю костяшку обратно, пока спица не покажет 0.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>Все пять нижних костяшек спицы 1 наверху. Нажми ещё раз на кнопку под спицей 1 и посмотри.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>Верно! Одна костяшка опустилась обратно. Спица 1 показывает 4.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>Нажимай под спицей 1 дальше, пока она не покажет 2.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>Верно! Каждое нажатие опускало одну костяшку. Спица 1 показывает 2.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>Теперь нажимай, пока наверху не останется ни одной нижней костяшки и спица 1 не покажет 0.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>Верно! Все костяшки снова внизу. Спица 1 снова показывает 0.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>Урок &amp;3: верхняя костяшка — это 5</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>Молодец! Теперь ты знаешь: каждая верхняя костяшка — это 5, две — это 10, и они поднимаются обратно по одной.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>Каждая костяшка над перекладиной стоит 5. Нажми один раз на кнопку над спицей 1: одна костяшка опустится к перекладине.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>Верно! Одна верхняя костяшка — это 5.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>Нажми ещё раз на кнопку над спицей 1. Сколько дают две верхние костяшки?</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>Верно! Две верхние костяшки — это 10.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>Теперь нажимай над спицей 1 дальше: верхние костяшки поднимаются обратно по одной, пока спица 1 не покажет 0.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>Верно! Обе верхние костяшки снова наверху. Спица 1 показывает 0.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>Урок &amp;4: верхние и нижние костяшки вместе</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>Молодец! Теперь ты знаешь: спица складывает свои верхние и нижние костяшки, от 0 до 15.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>Сделай 7 на спице 1: одна верхняя костяшка — это 5, и ещё две нижние — это 2.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>Верно! 5 и 2 — это 7.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>Теперь сделай 12 на спице 2: две верхние костяшки — это 10. Сколько нижних костяшек дадут ещё 2?</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>Верно! 10 и 2 — это 12.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>Теперь сделай 15 на спице 1: обе верхние костяшки и все пять нижних.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>Верно! 10 и 5 — это 15. Больше одна спица показать не может.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>Урок &amp;5: читаем костяшки</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>Молодец! Теперь ты умеешь читать спицу без её числа: сначала пятёрки, потом единицы.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>Числа спрятаны. Посмотри на спицу 1: каждая верхняя костяшка у перекладины — это 5, каждая нижняя у перекладины — это 1. Введи, что показывает спица 1, а потом нажми «Проверить».</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>Верно! 5 и 3 — это 8.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>Пока нет. Посчитай ещё раз: 5 за верхнюю костяшку, потом по 1 за каждую нижнюю у перекладины.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>Посчитай спицу 1 ещё раз: сначала пятёрки, потом единицы. Введи, что она показывает, а потом нажми «Проверить».</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>Верно! 10 и 1 — это 11.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>Пока нет. Две верхние костяшки — это 10. Потом добавь нижнюю костяшку.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>Теперь посмотри на спицу 3, под ней метка. Что показывает спица 3?</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>Верно! 10 и 4 — это 14.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>Пока нет. Сначала посчитай верхние костяшки спицы 3, по 5 каждая, потом по 1 за каждую нижнюю у перекладины.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>Нажми «Показать числа»: числа такие же, как у тебя получилось?</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>Верно! Числа вернулись: спица 3 показывает 14, как ты и насчитал.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>Урок &amp;6: после 9 идут A–F</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>Молодец! Теперь ты знаешь: в шестнадцатеричной системе числа от 10 до 15 — это цифры A, B, C, D, E и F.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>Спица 1 показывает 9. Нажми один раз на кнопку под спицей 1, чтобы получилось 10.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>Верно! Спица 1 показывает 10. Это две цифры для одной спицы.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>Нажми кнопку «Основание 16»: она записывает каждую спицу одной цифрой.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>Верно! По основанию 16 число 10 пишется цифрой A.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>Теперь пусть спица 1 покажет 15 — это самое большое число для одной спицы.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>Верно! Спица 1 показывает 15.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>Нажми кнопку «Основание 16» ещё раз. Какая цифра означает 15?</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>Верно! 15 — это цифра F. После 9 идут A, B, C, D, E и F.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>Нажми кнопку «Основание 10», чтобы вернуться к знакомым числам.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>Верно! По основанию 10 спица 1 снова показывает 15.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>Урок &amp;7: окошко складывает</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>Молодец! Теперь ты знаешь: окошко складывает все спицы, в десятичной и в шестнадцатеричной системе.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>Окошко справа складывает все спицы: 3 и 4 — это 7. Теперь пусть спица 1 покажет 5, и посмотри на окошко.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>Верно! 5 и 4 — это 9, и окошко показывает 9.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>Теперь пусть спица 2 покажет 8. Что покажет окошко?</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>Верно! 5 и 8 — это 13, и окошко показывает 13.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>Нажми кнопку «Основание 16»: окошко запишет 13 в шестнадцатеричной системе.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>Верно! В шестнадцатеричной системе окошко показывает D — цифру для 13.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>Нажми кнопку «Основание 10»: окошко снова сложит спицы в десятичной системе.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>Верно! Окошко снова показывает 13.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>Урок &amp;8: окошко переводит числа</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>Молодец! Теперь ты знаешь: введи число в окошко, нажми «Основание 16», и окошко запишет его в шестнадцатеричной системе.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>В окошко можно ввести число. Нажми на окошко, введи 202, а потом нажми кнопку «Основание 16».</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>Верно! 202 в шестнадцатеричной системе — это CA.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>Нажми кнопку «Основание 10»: окошко снова складывает спицы. Все они показывают 0.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>Верно! Окошко показывает 0 — сумму спиц.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>Теперь введи 255 в окошко, а потом нажми кнопку «Основание 16».</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>Верно! 255 в шестнадцатеричной системе — это FF.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>Урок %1, шаг %2 из %3</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>Да! Спица %1 теперь показывает %2. Осталось нажатий: %n.</numerusform>
            <numerusform>Да! Спица %1 теперь показывает %2. Осталось нажатий: %n.</numerusform>
            <numerusform>Да! Спица %1 теперь показывает %2. Осталось нажатий: %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>Спица %1 теперь показывает %2, а нужно %3. Нажимай дальше: когда все пять нижних костяшек наверху, они опускаются обратно по одной.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>Спица %1 теперь показывает %2, а нужно %3. Нажимай дальше: когда обе верхние костяшки внизу, они поднимаются обратно по одной.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>Спица %1 теперь показывает %2, а нужно %3. Нажимай дальше: костяшки возвращаются по одной.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>Это была спица %1. Этот шаг про спицу %2, под ней метка. Костяшка вернулась на место.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>Это была верхняя костяшка, она стоит 5. В этом шаге нужны нижние костяшки, под перекладиной. Костяшка вернулась на место.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>Это была нижняя костяшка, она стоит 1. В этом шаге нужны верхние костяшки, над перекладиной. Костяшка вернулась на место.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>В этом шаге костяшки не нужны. Костяшка вернулась на место. Нажми кнопку «Основание 16».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>В этом шаге костяшки не нужны. Костяшка вернулась на место. Нажми кнопку «Основание 10».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>В этом шаге костяшки не нужны. Костяшка вернулась на место. Нажми кнопку «Скрыть числа».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>В этом шаге костяшки не нужны. Костяшка вернулась на место. Нажми кнопку «Показать числа».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>В этом шаге костяшки не нужны. Костяшка вернулась на место. Введи число в поле ответа.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>В окошке было %1, а не %2. Нажми «Ещё раз», а потом введи %3 в окошко.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>Введи своё число в поле ответа, а потом нажми «Проверить».</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>Смотри!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>Урок&amp;и</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>Закончить &amp;урок</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>Урок</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>Покажи &amp;мне</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>Н&amp;азад</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>С&amp;ледующий урок</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>Упра&amp;жняться</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>Единственная кнопка окна прощания на странице в браузере</translatorcomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Текст на странице в браузере после прощания</translatorcomment>
        <translation>Korvinel завершил работу.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Кнопка на странице в браузере после прощания: открывает новые счёты</translatorcomment>
        <translation>Начать заново</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>Введи ответ в поле, потом проверь его.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«Пока неверно» в начале каждой такой фразы: «Пока нет» отвечает на вопрос («Готово?» — «Пока нет»)</translatorcomment>
        <translation>Пока неверно: ответ слишком длинный.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>Пока неверно: в ответе не бывает знака плюс или минус.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>Пока неверно: запиши этот ответ цифрами от 0 до 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>Пока неверно: шестнадцатеричные цифры — это цифры от 0 до 9 и латинские буквы от A до F (английская раскладка).</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>Пока неверно: пиши только цифры, без пробелов и точек между ними.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>Покажи %1 на спице %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>Сколько показывает спица %1?</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>Спица %1 показывает %2. Какая это шестнадцатеричная цифра?</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translatorcomment>«сложить числа на спицах»: «сложить спицы» читается и как «сложить спицы вместе»</translatorcomment>
        <translation>Сколько будет, если сложить числа на всех спицах?</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>Сколько будет в шестнадцатеричной системе, если сложить числа на всех спицах?</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>Запиши %1 в шестнадцатеричной системе.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>Верно!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>Пока неверно: спица %1 показывает %2, а нужно на спице %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>Пока неверно: спица %1 показывает %2, а нужно %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>Пока неверно: спица %1 показывает %2, в шестнадцатеричной системе это %3; а нужно %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>Пока неверно: твой ответ — %1, а спица %2 показывает больше.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>Пока неверно: твой ответ — %1, а спица %2 показывает меньше.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>Пока неверно: твой ответ — %1, а сумма чисел на спицах больше.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>Пока неверно: твой ответ — %1, а сумма чисел на спицах меньше.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>Спица %1 теперь показывает %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>Ответ: %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>Задание %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n из 10 верно с первой попытки.</numerusform>
            <numerusform>%n из 10 верно с первой попытки.</numerusform>
            <numerusform>%n из 10 верно с первой попытки.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>Число от 1 до 9 на одной из трёх правых спиц; «число от 1 до 9», чтобы не читалось «спицы с 1 по 9». «Показать», как в заданиях: «отложить» дети знают как «перенести на потом»</translatorcomment>
        <translation>Уровень &amp;1: показать на спице число от 1 до 9</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>Уровень &amp;2: показать на спице число от 1 до 15</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>Уровень &amp;3: узнать число на спице</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>Уровень &amp;4: шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>Уровень &amp;5: сложить числа на спицах</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>&amp;Упражнения</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;Закончить упражнения</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>О&amp;твет:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>П&amp;роверить</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>Пок&amp;ажи ответ</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>&amp;Дальше</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>Упражнения</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>спица из задания</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translatorcomment>Буквы A–F латинские: в русской раскладке А, В, С, Е выглядят так же, но это другие буквы</translatorcomment>
        <translation>Пока неверно: запиши этот ответ цифрами от 0 до 9 и латинскими буквами от A до F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>Пока неверно: твой ответ — %1, это число %2; спица %3 показывает %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>Пока неверно: твой ответ — %1, это число %2; сумма чисел на спицах больше.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>Пока неверно: твой ответ — %1, это число %2; сумма чисел на спицах меньше.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>Пока неверно: твой ответ — %1, это число %2, а нужно %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 — то, что ученик написал перед цифрами: 0x или &amp;H</translatorcomment>
        <translation>Пока неверно: напиши цифры после %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n из %1 верно с первой попытки.</numerusform>
            <numerusform>%n из %1 верно с первой попытки.</numerusform>
            <numerusform>%n из %1 верно с первой попытки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translatorcomment>Общее число заданий после «из»: из 1 задания, из 2 заданий, из 12 заданий, из 21 задания Kept: the count follows «из» in «%n из %1 …», where the genitive is right: из 1 задания, из 3 заданий, из 5 заданий.</translatorcomment>
        <translation>
            <numerusform>%n задания</numerusform>
            <numerusform>%n заданий</numerusform>
            <numerusform>%n заданий</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>Показать число на спице</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>Узнать число на спице</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>Показать шестнадцатеричную цифру</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>Назвать шестнадцатеричную цифру</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>Сложить числа на спицах</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;Составить задания...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>&amp;Открыть задания...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>Составить задания</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>Спис&amp;ок заданий:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;Тип:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;Спица:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;Число:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>Другие спицы, выставленные з&amp;аранее:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>Ответ в &amp;шестнадцатеричной системе</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>Показывать числа под спицами (&amp;подписи)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>&amp;Добавить задание</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>&amp;Вниз</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>Попро&amp;бовать</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>Подел&amp;иться...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>Поделиться заданиями</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>&amp;Код заданий:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>Копировать ко&amp;д</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>&amp;Ссылка:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>Копировать сс&amp;ылку</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>QR-код ссылки</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>Со&amp;хранить страницу с этими заданиями</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>Скопировано.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>Открыть задания</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>Код заданий или &amp;ссылка:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>&amp;Копировать результат</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>Спицы пронумерованы от 1 до 15.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>Выберите число от %1 до %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>Выберите число от 10 до 15 (от A до F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>Спица показывает от 0 до 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>Спица %1 указана дважды.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>Для сложения выставьте две спицы или больше.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>Максимум знаков в названии: %1.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>Название — это одна строка текста.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>Сначала добавьте задание.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>Максимум заданий в списке: %1.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel не знает такого вида заданий.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>Вставь или введи код заданий или ссылку, в которой он есть.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>Этот код обрезан: скопируй его целиком.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>В этом коде ошибка: проверь каждую букву и цифру.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>Этот код создан в более новой версии Korvinel: обнови эту версию или попроси ссылку у учителя.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>Задания из этого кода нельзя выполнить. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>Задание %1 из этого кода нельзя выполнить. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>Задание %1: ответ показан.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>Задание %1: с открытыми числами под спицами.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>Задание %1: %n попытка.</numerusform>
            <numerusform>Задание %1: %n попытки.</numerusform>
            <numerusform>Задание %1: %n попыток.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>Страница сохранена.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Не удалось прочитать страницу Korvinel, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>Не удалось сохранить страницу туда. Выберите другую папку или другое имя.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>Запишите каждую спицу с её числом, например: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>спица %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>Верно! В этом задании важна только спица %1.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>Записать число в шестнадцатеричной системе</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>Уровень &amp;6: записать числа в шестнадцатеричной системе</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>Русский пишется слева направо</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>Чтение вслух включено.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>Чтение вслух выключено.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>Работает программа экранного доступа, поэтому чтение вслух остаётся выключенным.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>На этом компьютере нет голоса для языка: %1.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>&amp;Читать</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>Е&amp;щё раз</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>Прощание перед тем, как программа закроется</translatorcomment>
        <translation>До свидания!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Читает экранный диктор: сколько из двух верхних костяшек этой спицы стоит у перекладины. Числа остаются цифрами 0-9, поэтому форма одна для всех чисел</translatorcomment>
        <translation>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
            <numerusform>%n из 2 верхних костяшек у перекладины</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>Читает экранный диктор: сколько из пяти нижних костяшек этой спицы стоит у перекладины</translatorcomment>
        <translation>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
            <numerusform>%n из 5 нижних костяшек у перекладины</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>Подсказка кнопки костяшки (видна при наведении мыши); %1 — 5 или 1, %2 — номер спицы</translatorcomment>
        <translation>Передвигает одну костяшку со значением %1 на спице %2 (считая справа): к перекладине, затем обратно</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>Фраза после нажатия кнопки костяшки: %1 — фраза о костяшках у перекладины, %2 — номер спицы, %3 — цифра под спицей</translatorcomment>
        <translation>%1, спица %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>Нажатие кнопки костяшки в шестнадцатеричном режиме: %1 — та фраза, %2 — «Осн. 10»</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>Читается после нажатия «Показать ответы»</translatorcomment>
        <translation>Числа показаны</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>Читается после нажатия «Скрыть ответы»</translatorcomment>
        <translation>Числа скрыты</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>Читается после смены системы: %1 — «Осн. 10» или «Осн. 16», %2 — число в поле</translatorcomment>
        <translation>%1, сумма %2</translation>
    </message>
</context>
</TS>
