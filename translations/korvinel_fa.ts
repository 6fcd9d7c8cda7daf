<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>نام این صدا در تنظیمات صداهای میز کار: صدای جابه‌جا کردن یک مهره چرتکه</translatorcomment>
        <translation>صدای جابه‌جایی مهره</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>نام برچسب رقم زیر هر میله که صفحه‌خوان می‌خواند؛ %1 شماره میله از سمت راست است. میله جایگاه رقم (یکان، دهگان) نیست: هر میله خودش 0 تا 15 را نشان می‌دهد و عددهای میله‌ها با هم جمع می‌شوند</translatorcomment>
        <translation>میله %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>توضیح برچسب رقم که صفحه‌خوان می‌خواند</translatorcomment>
        <translation>ارزش میله %1 از سمت راست</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>نام جایی که چرتکه در آن کشیده شده است و صفحه‌خوان می‌خواند</translatorcomment>
        <translation>چرتکه</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>دکمه کناری: رقم‌های زیر میله‌ها را پنهان می‌کند تا دانش‌آموز خواندن عدد را فقط از روی مهره‌ها تمرین کند. دکمه دو سطر کوتاه جا دارد. کلید روی «کردن»، چون «پنهان» و «پاسخ‌ها» با پ آغاز می‌شوند The key stays on کردن: ر, which a reader proposed, has its tail below the line, where the key&apos;s underline would run into it.</translatorcomment>
        <translation>پنهان &amp;کردن
رقم‌ها</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>دکمه کناری: رقم‌های زیر میله‌ها را دوباره نشان می‌دهد</translatorcomment>
        <translation>&amp;نمایش
رقم‌ها</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>دکمه کناری: میله‌ها و جمع را در مبنای 16 نشان می‌دهد</translatorcomment>
        <translation>&amp;مبنای 16</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>دکمه کناری که در مبنای 16 دیده می‌شود: به مبنای 10 برمی‌گرداند. «دهدهی» مانند نوشته کوچک بالای خانه عدد؛ کلید آن د، چون م از آنِ «مبنای 16» است</translatorcomment>
        <translation>مبنای &amp;10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>دکمه کوچک: چرتکه تازه با همه مهره‌ها سر جایشان (صفر کردن چرتکه). یک واژه کوتاه جا دارد</translatorcomment>
        <translation>&amp;صفر کردن</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>دکمه کوچک: خداحافظی می‌کند و برنامه را می‌بندد. یک واژه کوتاه جا دارد</translatorcomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>نوشته کوچک بالای خانه عدد: اکنون دستگاه دهدهی (مبنای 10) است. جای آن تنگ است، پس واژه کوتاه «دهدهی» Written without a blank: the painted mode label has room for no more; the button beside it says مبنای 10.</translatorcomment>
        <translation>مبنای10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>نوشته کوچک بالای خانه عدد: اکنون مبنای 16 است</translatorcomment>
        <translation>مبنای 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>تنها منوی پیش از «تمرین» در نوار منو. کلید دسترسی یک حرف فارسی در آغاز یک واژه است که زیر خط چیزی ندارد (نه نقطه و نه دنباله: نه ب پ ج چ ی ر ز ژ و)؛ با Alt روی صفحه‌کلید فارسی زده می‌شود. کلیدهای دو منو، دکمه‌های کناری و نوار تمرین همه با هم فرق دارند: ف ک ن م د ص خ ت ش ا ح ه س</translatorcomment>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>گزینه منوی «فایل»: یک چرتکه تازه و خالی باز می‌کند (F1)</translatorcomment>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>گزینه منوی «فایل»: خداحافظی می‌کند و برنامه را می‌بندد (F2)</translatorcomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>نام دکمه کوچک بالای هر میله که صفحه‌خوان می‌خواند؛ ارزش هر مهره بالا 5 است</translatorcomment>
        <translation>مهره‌های بالای میله %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>نام دکمه کوچک پایین هر میله که صفحه‌خوان می‌خواند؛ ارزش هر مهره پایین 1 است</translatorcomment>
        <translation>مهره‌های پایین میله %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>نام خانه عدد در پایین سمت راست که صفحه‌خوان می‌خواند؛ جمع همه میله‌ها در آن است</translatorcomment>
        <translation>جمع</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>توضیح خانه عدد؛ «مبنای 16» همان نوشته روی آن دکمه است</translatorcomment>
        <translation>جمع همه میله‌ها. عددی در مبنای 10 بنویسید و «مبنای 16» را بزنید تا آن را در مبنای 16 ببینید</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>درس &amp;1: مهره پایین 1 است</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>آفرین! حالا می‌دانی: هر مهره پایین 1 است و یک میله با آن‌ها تا 5 می‌شمارد.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>هر مهره زیر تیرک ارزش 1 دارد. دکمه زیر میله 1 را یک بار بزن: یک مهره تا تیرک بالا می‌رود.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>درست است! یک مهره کنار تیرک یعنی 1.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>حالا میله 1 را روی 3 بگذار. آن‌قدر بزن تا سه مهره کنار تیرک بالا بروند.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>درست است! سه مهره پایین یعنی 3.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>حالا میله 1 را روی 5 بگذار: هر پنج مهره پایین را بالا ببر.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>درست است! پنج مهره پایین یعنی 5. این همه مهره‌های پایین یک میله است.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>درس &amp;2: مهره‌ها برمی‌گردند</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>آفرین! حالا می‌دانی: بعد از 5، هر بار زدن یک مهره پایین را دوباره پایین می‌آورد، تا میله 0 را نشان دهد.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>هر پنج مهره پایین میله 1 بالا هستند. دکمه زیر میله 1 را یک بار دیگر بزن و نگاه کن.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>درست است! یک مهره پایین آمد. میله 1 عدد 4 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>آن‌قدر زیر میله 1 را بزن تا 2 را نشان دهد.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>درست است! هر بار یک مهره پایین آمد. میله 1 عدد 2 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>حالا آن‌قدر بزن تا هیچ مهره پایینی بالا نماند و میله 1 عدد 0 را نشان دهد.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>درست است! همه مهره‌ها پایین برگشتند. میله 1 دوباره 0 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>درس &amp;3: مهره بالا 5 است</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>آفرین! حالا می‌دانی: هر مهره بالا 5 است، دو تا 10 می‌شود، و یکی‌یکی به بالا برمی‌گردند.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>هر مهره بالای تیرک ارزش 5 دارد. دکمه بالای میله 1 را یک بار بزن: یک مهره تا تیرک پایین می‌آید.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>درست است! یک مهره بالا یعنی 5.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>دکمه بالای میله 1 را یک بار دیگر بزن. دو مهره بالا چند می‌شود؟</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>درست است! دو مهره بالا یعنی 10.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>حالا باز هم بالای میله 1 را بزن: مهره‌های بالا یکی‌یکی به بالا برمی‌گردند، تا میله 1 عدد 0 را نشان دهد.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>درست است! هر دو مهره بالا برگشتند. میله 1 عدد 0 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>درس &amp;4: پنج‌ها و یک‌ها با هم</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>آفرین! حالا می‌دانی: میله مهره‌های بالا و پایینش را با هم جمع می‌کند، از 0 تا 15.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>روی میله 1 عدد 7 را بساز: یک مهره بالا 5 است و دو مهره پایین 2 تا بیشتر.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>درست است! 5 و 2 می‌شود 7.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>حالا روی میله 2 عدد 12 را بساز: دو مهره بالا 10 است. چند مهره پایین 2 تا بیشتر می‌کند؟</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>درست است! 10 و 2 می‌شود 12.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>حالا روی میله 1 عدد 15 را بساز: هر دو مهره بالا و هر پنج مهره پایین.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>درست است! 10 و 5 می‌شود 15. این بزرگ‌ترین عددی است که یک میله نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>درس &amp;5: خواندن مهره‌ها</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>آفرین! حالا می‌توانی یک میله را بدون عددش بخوانی: اول پنج‌ها، بعد یک‌ها.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>عددها پنهان هستند. به میله 1 نگاه کن: فقط مهره‌های کنار تیرک شمرده می‌شوند، هر مهره بالا 5 و هر مهره پایین 1. عدد میله 1 را بنویس، بعد «بررسی» را بزن.</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>درست است! 5 و 3 می‌شود 8.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>هنوز نه. دوباره بشمار: 5 برای مهره بالا، بعد 1 برای هر مهره پایین کنار تیرک.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>میله 1 را دوباره بشمار: اول پنج‌ها، بعد یک‌ها. عددش را بنویس، بعد «بررسی» را بزن.</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>درست است! 10 و 1 می‌شود 11.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>هنوز نه. دو مهره بالا 10 می‌شود. بعد مهره پایین را اضافه کن.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>حالا به میله 3 نگاه کن که زیرش نشانه دارد. چه عددی را نشان می‌دهد؟</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>درست است! 10 و 4 می‌شود 14.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>هنوز نه. اول مهره‌های بالای میله 3 را بشمار، هر کدام 5، بعد 1 برای هر مهره پایین کنار تیرک.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>«نمایش رقم‌ها» را بزن: آیا عددها همان چیزی است که شمردی؟</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>درست است! عددها برگشتند: میله 3 عدد 14 را نشان می‌دهد، همان‌طور که شمردی.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>درس &amp;6: بعد از 9، A تا F می‌آید</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>آفرین! حالا می‌دانی: در مبنای 16، عددهای 10 تا 15 رقم‌های A و B و C و D و E و F هستند.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>میله 1 عدد 9 را نشان می‌دهد. دکمه زیر میله 1 را یک بار بزن تا 10 شود.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>درست است! میله 1 عدد 10 را نشان می‌دهد. یعنی دو رقم برای یک میله.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>دکمه «مبنای 16» را بزن: هر میله را با یک رقم می‌نویسد.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>درست است! در مبنای 16، عدد 10 رقم A است.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>حالا میله 1 را روی 15 بگذار؛ این بزرگ‌ترین عددی است که می‌تواند نشان دهد.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>درست است! میله 1 عدد 15 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>دکمه «مبنای 16» را دوباره بزن. 15 کدام رقم است؟</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>درست است! 15 رقم F است. بعد از 9، A و B و C و D و E و F می‌آیند.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>دکمه «مبنای 10» را بزن تا به عددهایی که می‌شناسی برگردی.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>درست است! در مبنای 10، میله 1 دوباره 15 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>درس &amp;7: خانه جمع می‌کند</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>آفرین! حالا می‌دانی: خانه همه میله‌ها را جمع می‌کند، در مبنای 10 و در مبنای 16.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>خانه جمع، کنار میله‌ها، همه میله‌ها را جمع می‌کند: 3 و 4 می‌شود 7. حالا میله 1 را روی 5 بگذار و به خانه نگاه کن.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>درست است! 5 و 4 می‌شود 9 و خانه 9 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>حالا میله 2 را روی 8 بگذار. خانه چه عددی نشان خواهد داد؟</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>درست است! 5 و 8 می‌شود 13 و خانه 13 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>دکمه «مبنای 16» را بزن: خانه 13 را در مبنای 16 می‌نویسد.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>درست است! در مبنای 16، خانه D را نشان می‌دهد: رقم 13.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>دکمه «مبنای 10» را بزن: خانه دوباره میله‌ها را در مبنای 10 جمع می‌کند.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>درست است! خانه دوباره 13 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>درس &amp;8: خانه عددها را تبدیل می‌کند</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>آفرین! حالا می‌دانی: عددی در خانه بنویس، «مبنای 16» را بزن، و خانه آن را در مبنای 16 می‌نویسد.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>می‌توانی عددی در خانه بنویسی. روی خانه کلیک کن، 202 را بنویس، بعد دکمه «مبنای 16» را بزن.</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>درست است! 202 در مبنای 16 می‌شود CA.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>دکمه «مبنای 10» را بزن: خانه دوباره میله‌ها را جمع می‌کند. همه 0 هستند.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>درست است! خانه 0 را نشان می‌دهد، جمع میله‌ها.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>حالا 255 را در خانه بنویس، بعد دکمه «مبنای 16» را بزن.</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>درست است! 255 در مبنای 16 می‌شود FF.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>درس %1، گام %2 از %3</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>بله! میله %1 حالا %2 را نشان می‌دهد. %n بار دیگر بزن.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>میله %1 حالا %2 را نشان می‌دهد و این گام %3 را می‌خواهد. باز هم بزن: وقتی هر پنج مهره پایین بالا رفتند، یکی‌یکی پایین برمی‌گردند.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>میله %1 حالا %2 را نشان می‌دهد و این گام %3 را می‌خواهد. باز هم بزن: وقتی هر دو مهره بالا پایین آمدند، یکی‌یکی بالا برمی‌گردند.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>میله %1 حالا %2 را نشان می‌دهد و این گام %3 را می‌خواهد. باز هم بزن: مهره‌ها یکی‌یکی برمی‌گردند.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>آن میله %1 بود. این گام درباره میله %2 است که زیرش نشانه دارد. مهره سر جایش برگشت.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>آن یک مهره بالا بود، به ارزش 5. این گام با مهره‌های پایین است، زیر تیرک. مهره سر جایش برگشت.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>آن یک مهره پایین بود، به ارزش 1. این گام با مهره‌های بالاست، بالای تیرک. مهره سر جایش برگشت.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>این گام مهره لازم ندارد. مهره سر جایش برگشت. دکمه «مبنای 16» را بزن.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>این گام مهره لازم ندارد. مهره سر جایش برگشت. دکمه «مبنای 10» را بزن.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>این گام مهره لازم ندارد. مهره سر جایش برگشت. دکمه «پنهان کردن رقم‌ها» را بزن.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>این گام مهره لازم ندارد. مهره سر جایش برگشت. دکمه «نمایش رقم‌ها» را بزن.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>این گام مهره لازم ندارد. مهره سر جایش برگشت. عدد را در خانه پاسخ بنویس.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>در خانه %1 بود، نه %2. «دوباره» را بزن، بعد %3 را در خانه بنویس.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>عددت را در خانه پاسخ بنویس، بعد «بررسی» را بزن.</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>نگاه کن!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>درس‌ها(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>پایان درس(&amp;S)</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>درس</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>نشانم بده(&amp;M)</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>قبلی(&amp;K)</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>دوباره(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>بعدی(&amp;N)</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>درس بعدی(&amp;T)</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>همین را تمرین کن(&amp;P)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>تنها دکمه جعبه خداحافظی در صفحه مرورگر</translatorcomment>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>پس از خداحافظی در صفحه مرورگر نشان داده می‌شود Kept: Korvinel is the program&apos;s name, written as on its window and its icon in every language.</translatorcomment>
        <translation>Korvinel بسته شد.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>دکمه‌ای در صفحه مرورگر پس از خداحافظی: یک چرتکه تازه باز می‌کند</translatorcomment>
        <translation>شروع دوباره</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>پاسخ خود را در کادر بنویسید، سپس آن را بررسی کنید.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«هنوز درست نیست» در آغاز هر جمله از این گونه؛ «هنوز نه» تنها، کوتاه و ناگهانی است</translatorcomment>
        <translation>هنوز درست نیست: این پاسخ خیلی طولانی است.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>هنوز درست نیست: در پاسخ علامت به‌علاوه یا منها نمی‌نویسیم.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translatorcomment>Kept: Persian digits (۰ تا ۹) are taken as answers too; this is said only after a letter or a sign, and the frame&apos;s labels and box show 0 to 9.</translatorcomment>
        <translation>هنوز درست نیست: این پاسخ را با رقم‌های 0 تا 9 بنویسید.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>هنوز درست نیست: رقم‌های مبنای 16 از 0 تا 9 و از A تا F هستند.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>هنوز درست نیست: فقط رقم بنویسید، بدون فاصله یا نقطه میان آن‌ها.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>%1 ممکن است حرف A تا F باشد: جمله با واژه فارسی آغاز می‌شود تا از راست به چپ بماند</translatorcomment>
        <translation>عدد %1 را روی میلهٔ %2 نشان دهید.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>میله %1 چه عددی را نشان می‌دهد؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>میله %1 عدد %2 را نشان می‌دهد. این کدام رقم مبنای 16 است؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>جمع عددهای همه میله‌ها چند می‌شود؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>جمع عددهای همه میله‌ها در مبنای 16 چند می‌شود؟</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>عدد %1 را در مبنای 16 بنویسید.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>درست است!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>هنوز درست نیست: میله %1 عدد %2 را نشان می‌دهد، اما سؤال آن را روی میله %3 می‌خواهد.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>هنوز درست نیست: میله %1 عدد %2 را نشان می‌دهد، ولی سؤال %3 را می‌خواهد.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>هنوز درست نیست: میله %1 عدد %2 را نشان می‌دهد که در مبنای 16 می‌شود %3؛ ولی سؤال %4 را می‌خواهد.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید؛ عددی که میلهٔ %2 نشان می‌دهد بزرگ‌تر است.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید؛ عددی که میلهٔ %2 نشان می‌دهد کوچک‌تر است.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید؛ جمع عددهای میله‌ها بزرگ‌تر است.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید؛ جمع عددهای میله‌ها کوچک‌تر است.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>حالا میله %1 عدد %2 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>پاسخ %1 است.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>سؤال %1 از %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>از 10 سؤال، %n سؤال همان بار اول درست بود.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>عدد 1 تا 9 روی یکی از سه میله سمت راست؛ «عددهای 1 تا 9» تا بازه شماره میله‌ها خوانده نشود. «تنظیم» واژه تنظیمات است</translatorcomment>
        <translation>سطح &amp;1: نشان دادن عددهای 1 تا 9 روی یک میله</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>سطح &amp;2: نشان دادن عددهای 1 تا 15 روی یک میله</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>سطح &amp;3: خواندن عدد یک میله</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>سطح &amp;4: رقم‌های مبنای 16</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>سطح &amp;5: جمع عددهای میله‌ها</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translatorcomment>منوی تمرین. کلید دسترسی یک حرف فارسی در آغاز یک واژه است که زیر خط چیزی ندارد (نه نقطه و نه دنباله: نه ب پ ج چ ی ر ز ژ و)؛ با Alt روی صفحه‌کلید فارسی زده می‌شود. کلیدهای دو منو، دکمه‌های کناری و نوار تمرین همه با هم فرق دارند: ف ک ن م د ص خ ت ش ا ح ه س Kept: one word whose first letter joins; no other letter of it is better.</translatorcomment>
        <translation>&amp;تمرین</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translatorcomment>Kept: an item of the Practice menu only, never a button beside خروج, so its key clashes with nothing.</translatorcomment>
        <translation>&amp;خروج از تمرین</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>پاسخ &amp;شما:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translatorcomment>The key is a Latin letter in brackets, as for بستن(&amp;C): ب has its dot below the line, where the key&apos;s underline would run into it.</translatorcomment>
        <translation>بررسی(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translatorcomment>Show me, in as few words as the page&apos;s button holds (پاسخ را نشانم بده does not fit). The key is a Latin letter in brackets: ن is View&apos;s, and ب has its dot below the line, where the key&apos;s underline would run into it.</translatorcomment>
        <translation>نشانم بده(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;دوباره همین سطح</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>&amp;سطح بعدی</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>تمرین</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>میله‌ای که سؤال می‌خواهد</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>هنوز درست نیست: این پاسخ را با رقم‌های 0 تا 9 و حرف‌های A تا F بنویسید.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید که برابر %2 است؛ ولی میله %3 عدد %4 را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید که برابر %2 است؛ جمع عددهای میله‌ها بزرگ‌تر است.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید که برابر %2 است؛ جمع عددهای میله‌ها کوچک‌تر است.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>هنوز درست نیست: شما %1 نوشتید که برابر %2 است؛ ولی سؤال %3 را می‌خواهد.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 چیزی است که دانش‌آموز پیش از رقم‌ها نوشت: 0x یا &amp;H</translatorcomment>
        <translation>هنوز درست نیست: رقم‌ها را بعد از %1 بنویسید.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>از %1 سؤال، %n سؤال همان بار اول درست بود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>نشان دادن عدد روی میله</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>خواندن عدد یک میله</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>نشان دادن رقم مبنای 16</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>گفتن رقم مبنای 16</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>جمع عددهای میله‌ها</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;طرح سؤال...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>باز &amp;کردن سؤال‌ها...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>طرح سؤال</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translatorcomment>Kept: one word whose first letter joins; no other letter of it is better.</translatorcomment>
        <translation>&amp;عنوان:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>&amp;فهرست سؤال‌ها:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;نوع سؤال:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;شماره میله:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>عدد &amp;مورد نظر:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>میله‌های دیگری که چرتکه از &amp;قبل نشان می‌دهد:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>پاسخ &amp;در مبنای 16</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translatorcomment>The key is a Latin letter in brackets: ن now marks نوع سؤال, and ر, ب have their marks below the line.</translatorcomment>
        <translation>نمایش رقم‌های زیر میله‌ها (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>اضافه &amp;کردن</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>به &amp;سمت بالا</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translatorcomment>Kept: به سمت &amp;پایین would put the key on پ, whose dots are below the line; طرف keeps a key of its own.</translatorcomment>
        <translation>به &amp;طرف پایین</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>&amp;خودتان حل کنید</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;اشتراک‌گذاری...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translatorcomment>«بستن» با کلید لاتین در پرانتز (&amp;C)، چون «بستن» با ب آغاز می‌شود و «خروج» بیرون رفتن از برنامه را به ذهن می‌آورد Kept: ب has its dot below the line, where the key&apos;s underline would run into it; so the key is a Latin letter in brackets.</translatorcomment>
        <translation>بستن(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>اشتراک‌گذاری سؤال‌ها</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>کد &amp;سؤال‌ها:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>&amp;کپی کد</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>لینک &amp;صفحه:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>کپی &amp;لینک</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>کد QR لینک</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>&amp;ذخیره صفحه با این سؤال‌ها</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>کپی شد.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>باز کردن سؤال‌ها</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>کد سؤال‌ها یا &amp;لینک:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;شروع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>برگشت</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translatorcomment>«گزارش» همان نتیجه‌ای است که دانش‌آموز برای معلم می‌فرستد؛ کلیدهای ک و ن پیش‌تر گرفته شده‌اند</translatorcomment>
        <translation>کپی &amp;گزارش</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>میله‌ها از 1 تا 15 شماره دارند.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>عددی از %1 تا %2 انتخاب کنید.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>عددی از 10 تا 15 (A تا F) انتخاب کنید.</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>هر میله می‌تواند عددی از 0 تا 15 را نشان دهد.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>میله %1 دو بار آمده است.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>برای جمع، دست‌کم دو میله بنویسید.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>عنوان نباید بیشتر از %1 حرف باشد.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>عنوان باید فقط یک سطر باشد.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>اول یک سؤال اضافه کنید.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>یک فهرست حداکثر %1 سؤال دارد.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>Korvinel این نوع سؤال را نمی‌شناسد.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>کد سؤال‌ها یا لینکی را که کد در آن است اینجا بچسبانید یا بنویسید.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>این کد ناقص است: همه آن را کپی کنید.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>این کد اشتباه دارد: هر حرف و رقم را بررسی کنید.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>این کد را نسخهٔ تازه‌تری از Korvinel ساخته است: Korvinel خودتان را به‌روز کنید، یا لینک را از معلمتان بخواهید.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>این کد باز نمی‌شود. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>سؤال %1 از این کد باز نمی‌شود. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>سؤال %1: پاسخ نشان داده شد.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>سؤال %1: رقم‌های زیر میله‌ها دیده شد.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>سؤال %1: %n بار تلاش.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>صفحه ذخیره شد.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel نتوانست صفحهٔ خودش را بخواند، پس چیزی ذخیره نشد.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>صفحه در آنجا ذخیره نشد. پوشه یا نام دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>هر میله را با عددش بنویسید، برای نمونه: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>میله %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>برای نمونه: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>درست است! این سؤال فقط دربارهٔ میلهٔ %1 بود.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>نوشتن یک عدد در مبنای 16</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>سطح &amp;6: نوشتن عددها در مبنای 16</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>فارسی از راست به چپ نوشته می‌شود: منوها، جعبه خداحافظی و نوشته‌ها این جهت را دارند، اما چرتکه و رقم‌ها وارونه نمی‌شوند</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>بلندخوانی روشن است.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>بلندخوانی خاموش است.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>یک صفحه‌خوان در حال اجراست، پس بلندخوانی خاموش می‌ماند.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>این رایانه صدایی برای زبان %1 ندارد.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>&amp;قرائت</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>باز(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>واژه خداحافظی پیش از بسته شدن برنامه</translatorcomment>
        <translation>خداحافظ!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>صفحه‌خوان می‌خواند: چند مهره از دو مهره بالای این میله کنار تیرک میانی است. عددها با رقم‌های 0-9 می‌مانند</translatorcomment>
        <translation>
            <numerusform>%n از 2 مهرهٔ بالا کنار جداکنندهٔ وسط</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>صفحه‌خوان می‌خواند: چند مهره از پنج مهره پایین این میله کنار تیرک میانی است</translatorcomment>
        <translation>
            <numerusform>%n از 5 مهرهٔ پایین کنار جداکنندهٔ وسط</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>راهنمای دکمه مهره (با نگه داشتن موشواره روی آن دیده می‌شود)؛ %1 برابر 5 یا 1 و %2 شماره میله است</translatorcomment>
        <translation>یک مهره به ارزش %1 را روی میلهٔ %2 از راست جابه‌جا می‌کند: به طرف جداکنندهٔ وسط، بعد سر جای خودش</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>جمله پس از زدن دکمه مهره: %1 جمله «چند مهره کنار تیرک»، %2 شماره میله، %3 رقم زیر میله</translatorcomment>
        <translation>%1، میله %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>زدن دکمه مهره در مبنای 16: %1 همان جمله، %2 «دهدهی»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>پس از زدن «نمایش پاسخ‌ها» خوانده می‌شود</translatorcomment>
        <translation>رقم‌های زیر میله‌ها نمایش داده شد</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>پس از زدن «پنهان کردن پاسخ‌ها» خوانده می‌شود</translatorcomment>
        <translation>رقم‌های زیر میله‌ها پنهان شد</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>پس از تغییر مبنا خوانده می‌شود: %1 «دهدهی» یا «مبنای 16»، %2 عدد درون خانه</translatorcomment>
        <translation>%1، جمع %2</translation>
    </message>
</context>
</TS>
