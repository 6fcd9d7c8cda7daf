<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>ڈیسک ٹاپ کی آوازوں کی ترتیبات میں اس آواز کا نام: گنتارے کا ایک منکا سرکانے کی آواز</translatorcomment>
        <translation>منکا سرکانے کی آواز</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>ہر سلاخ کے نیچے ہندسے والے لیبل کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ %1 دائیں سے سلاخ کا نمبر۔ سلاخ کوئی مقام (اکائی، دہائی) نہیں: ہر سلاخ خود 0 سے 15 تک دکھاتی ہے اور سب سلاخوں کے عدد جمع ہوتے ہیں</translatorcomment>
        <translation>سلاخ %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>ہندسے والے لیبل کی وضاحت، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>دائیں سے سلاخ %1 کی قدر</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>اس جگہ کا نام جہاں گنتارا بنا ہے، جسے اسکرین ریڈر پڑھتا ہے</translatorcomment>
        <translation>گنتارا</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے چھپاتا ہے تاکہ بچہ صرف منکوں سے عدد پڑھنا سیکھے۔ بٹن میں دو چھوٹی سطریں آتی ہیں</translatorcomment>
        <translation>جواب
چھپائیں(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں کے نیچے کے ہندسے پھر سے دکھاتا ہے</translatorcomment>
        <translation>جواب
دکھائیں(&amp;V)</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>کنارے کا بٹن: سلاخوں اور مجموعے کو اساس 16 (ہیکسا ڈیسیمل) میں دکھاتا ہے</translatorcomment>
        <translation>اساس 16(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>کنارے کا بٹن جو اساس 16 میں نظر آتا ہے: اساس 10 پر واپس لاتا ہے</translatorcomment>
        <translation>اساس 10(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>چھوٹا بٹن: سب منکے اپنی جگہ پر، نیا گنتارا۔ اس میں ایک چھوٹا لفظ آتا ہے</translatorcomment>
        <translation>نیا(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>چھوٹا بٹن: خدا حافظ کہہ کر پروگرام بند کرتا ہے۔ اس میں ایک چھوٹا لفظ اور کلید آتی ہے</translatorcomment>
        <translation>بند کریں(&amp;E)</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی عشری نظام (اساس 10) ہے۔ جگہ تنگ ہے، اس لیے مختصر لفظ «عشری» Kept: the mode label above the box has no room for اساس 10; the button beside it says اساس 10.</translatorcomment>
        <translation>عشری</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>عدد والے خانے کے اوپر چھوٹی تحریر: ابھی اساس 16 ہے</translatorcomment>
        <translation>اساس 16</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translatorcomment>مینو بار کا پہلا مینو۔ رسائی کی کلید قوسین میں انگریزی حرف ہے، جیسے ہندی اور چینی میں: اردو کی بورڈ کئی طرح کے ہیں (فونیٹک، CRULP) اور ہر ایک میں اردو حرف کی جگہ الگ ہے، جبکہ انگریزی حرف ہر کی بورڈ پر چھپے ہیں؛ Alt کے ساتھ دبائیں۔ لفظ کے بیچ یا نقطے والے حرف کے نیچے لکیر دکھائی نہیں دیتی</translatorcomment>
        <translation>فائل(&amp;F)</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>«فائل» مینو کا آئٹم: نیا، خالی گنتارا کھولتا ہے (F1)</translatorcomment>
        <translation>نیا</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>«فائل» مینو کا آئٹم: خدا حافظ کہہ کر پروگرام بند کرتا ہے (F2)</translatorcomment>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>ہر سلاخ کے اوپر چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر اوپر والے منکے کی قدر 5 ہے</translatorcomment>
        <translation>سلاخ %1 کے اوپر والے منکے</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>ہر سلاخ کے نیچے چھوٹے بٹن کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ ہر نیچے والے منکے کی قدر 1 ہے</translatorcomment>
        <translation>سلاخ %1 کے نیچے والے منکے</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>نیچے دائیں عدد والے خانے کا نام، جسے اسکرین ریڈر پڑھتا ہے؛ اس میں تمام سلاخوں کا مجموعہ ہے</translatorcomment>
        <translation>مجموعہ</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>عدد والے خانے کی وضاحت؛ ”اساس 16“ وہی ہے جو اس بٹن پر لکھا ہے</translatorcomment>
        <translation>تمام سلاخوں کا مجموعہ۔ اساس 10 کا کوئی عدد لکھیں اور ”اساس 16“ دبائیں تو وہ اساس 16 میں نظر آئے گا</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>براؤزر والے صفحے پر الوداع کے ڈبے کا واحد بٹن</translatorcomment>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے پر نظر آتا ہے</translatorcomment>
        <translation>Korvinel بند ہو گیا ہے۔</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>الوداع کے بعد براؤزر والے صفحے کا بٹن: نیا گنتارا کھولتا ہے</translatorcomment>
        <translation>دوبارہ شروع کریں</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>اپنا جواب خانے میں لکھیں، پھر اسے جانچیں۔</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«ابھی درست نہیں» ہر ایسے جملے کے شروع میں؛ «ابھی نہیں» اکیلا «ابھی مت کرو» سنائی دیتا ہے</translatorcomment>
        <translation>ابھی درست نہیں: یہ جواب بہت لمبا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ابھی درست نہیں: جواب میں جمع یا تفریق کا نشان نہیں ہوتا۔</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ابھی درست نہیں: یہ جواب 0 سے 9 تک کے ہندسوں سے لکھیں۔</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ابھی درست نہیں: اساس 16 کے ہندسے 0 سے 9 اور A سے F تک ہیں۔</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ابھی درست نہیں: صرف ہندسے لکھیں، ان کے بیچ خالی جگہ یا نقطہ نہ ہو۔</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translation>سلاخ %2 پر %1 بنائیں۔</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>سلاخ %1 پر کتنا ہے؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>سلاخ %1 پر %2 ہے۔ یہ اساس 16 کا کون سا ہندسہ ہے؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>سب سلاخوں کے عدد جمع کریں تو کتنا بنتا ہے؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>سب سلاخوں کے عدد جمع کریں تو اساس 16 میں کتنا بنتا ہے؟</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>عدد %1 کو اساس 16 میں لکھیں۔</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>درست!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، مگر سوال میں اسے سلاخ %3 پر بنانا تھا۔</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، مگر سوال میں %3 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ابھی درست نہیں: سلاخ %1 پر %2 ہے، جو اساس 16 میں %3 ہے؛ مگر سوال میں %4 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخ %2 پر اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخ %2 پر اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخوں کے عدد کا مجموعہ اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا؛ سلاخوں کے عدد کا مجموعہ اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>سلاخ %1 پر اب %2 ہے۔</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>جواب %1 ہے۔</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>%2 میں سے سوال %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>10 میں سے %n پہلی کوشش میں درست۔</numerusform>
            <numerusform>10 میں سے %n پہلی کوشش میں درست۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>دائیں کی تین سلاخوں میں سے ایک پر 1 سے 9 تک کا عدد؛ «1 سے 9 تک کا عدد» تاکہ سلاخوں کے نمبر نہ پڑھے جائیں۔ «مرحلہ»، کیونکہ «درجہ» جماعت (درجہ اول) بھی ہے</translatorcomment>
        <translation>مرحلہ &amp;1: سلاخ پر 1 سے 9 تک کا عدد بنانا</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>مرحلہ &amp;2: سلاخ پر 1 سے 15 تک کا عدد بنانا</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>مرحلہ &amp;3: سلاخ کا عدد پڑھنا</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>مرحلہ &amp;4: اساس 16 کے ہندسے</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>مرحلہ &amp;5: سلاخوں کے عدد جمع کرنا</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translation>مشق(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>مشق ختم کریں(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>جواب(&amp;A):</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>جانچیں(&amp;C)</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translatorcomment>درست جواب گنتارے پر بنا کر یا بتا کر دکھاتا ہے؛ «کر کے دکھائیں» کا مطلب «آپ کر کے دکھائیں» بھی نکلتا تھا</translatorcomment>
        <translation>مجھے دکھائیں(&amp;M)</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>دوبارہ مشق(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>اگلا مرحلہ(&amp;N)</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>مشق</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>وہ سلاخ جس کا سوال میں ذکر ہے</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ابھی درست نہیں: یہ جواب 0 سے 9 تک کے ہندسوں اور A سے F تک کے حروف سے لکھیں۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ مگر سلاخ %3 پر %4 ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ سلاخوں کے عدد کا مجموعہ اس سے زیادہ ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ سلاخوں کے عدد کا مجموعہ اس سے کم ہے۔</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ابھی درست نہیں: آپ نے %1 لکھا، جو %2 کے برابر ہے؛ مگر سوال میں %3 مانگا گیا ہے۔</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 وہ ہے جو بچے نے ہندسوں سے پہلے لکھا: 0x یا &amp;H</translatorcomment>
        <translation>ابھی درست نہیں: %1 کے بعد ہندسے لکھیں۔</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%1 میں سے %n پہلی کوشش میں درست۔</numerusform>
            <numerusform>%1 میں سے %n پہلی کوشش میں درست۔</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translation>
            <numerusform>%n سوال</numerusform>
            <numerusform>%n سوال</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>سلاخ پر عدد بنانا</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>سلاخ کا عدد پڑھنا</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>سلاخ پر اساس 16 کا ہندسہ بنانا</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>اساس 16 کا ہندسہ بتانا</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>سلاخوں کے عدد جمع کرنا</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>سوال بنائیں(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>سوال کھولیں(&amp;O)...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>سوال بنائیں</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>عنوان(&amp;I):</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>سوالات(&amp;K):</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>قسم(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>سلاخ(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>عدد(&amp;N):</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>دوسری سلاخیں جو گنتارا پہلے سے دکھائے(&amp;F):</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>جواب اساس 16 میں(&amp;H)</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>سلاخوں کے نیچے ہندسے دکھائیں(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>سوال شامل کریں(&amp;A)</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>ہٹائیں(&amp;M)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>اوپر(&amp;U)</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>نیچے(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translation>آزمائیں(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>شیئر کریں(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translation>بند کریں(&amp;C)</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>سوال شیئر کریں</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>سوالات کا کوڈ(&amp;O):</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>کوڈ کاپی کریں(&amp;D)</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>لنک(&amp;K):</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>لنک کاپی کریں(&amp;L)</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>لنک کا QR کوڈ</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>ان سوالات کے ساتھ صفحہ محفوظ کریں(&amp;P)</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>کاپی ہو گیا۔</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>سوال کھولیں</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>سوالات کا کوڈ یا لنک(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>شروع کریں(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translation>نتیجہ کاپی کریں(&amp;O)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>سلاخوں کے نمبر 1 سے 15 تک ہیں۔</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>%1 سے %2 تک کا کوئی عدد چنیں۔</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>10 سے 15 تک (A سے F تک) کا کوئی عدد چنیں۔</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>ایک سلاخ 0 سے 15 تک کا عدد دکھاتی ہے۔</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>سلاخ %1 دو بار لکھی گئی ہے۔</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>جمع کرنے کے لیے دو یا زیادہ سلاخیں لکھیں۔</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>عنوان میں زیادہ سے زیادہ %1 حروف ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>عنوان صرف ایک سطر کا ہو۔</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>پہلے کوئی سوال شامل کریں۔</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>ایک فہرست میں زیادہ سے زیادہ %1 سوال ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>اس قسم کا سوال Korvinel نہیں جانتا۔</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>سوالات کا کوڈ، یا وہ لنک جس میں کوڈ ہے، یہاں چسپاں کریں یا لکھیں۔</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>یہ کوڈ ادھورا ہے: پورا کوڈ کاپی کریں۔</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>اس کوڈ میں غلطی ہے: ہر حرف اور ہندسہ جانچیں۔</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>یہ کوڈ Korvinel کے نئے ورژن میں بنا ہے: اس ورژن کو اپ ڈیٹ کریں، یا اپنے استاد سے لنک مانگیں۔</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>یہ کوڈ نہیں کھل سکتا۔ %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>اس کوڈ کا سوال %1 نہیں کھل سکتا۔ %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>سوال %1: جواب دکھایا گیا۔</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>سوال %1: سلاخوں کے نیچے کے ہندسے دیکھے گئے۔</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>سوال %1: %n کوشش۔</numerusform>
            <numerusform>سوال %1: %n کوششیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>صفحہ محفوظ ہو گیا۔</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>Korvinel کا صفحہ پڑھا نہیں جا سکا، اس لیے کچھ محفوظ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>صفحہ وہاں محفوظ نہیں ہو سکا۔ کوئی اور فولڈر یا نام چنیں۔</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>ہر سلاخ کو اس کے عدد کے ساتھ لکھیں، مثلاً: %1۔</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>سلاخ %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>مثلاً: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>درست! اس سوال میں صرف سلاخ %1 گنی جاتی ہے۔</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>ایک عدد اساس 16 میں لکھنا</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>مرحلہ &amp;6: عدد اساس 16 میں لکھنا</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>اردو دائیں سے بائیں لکھی جاتی ہے: مینو، الوداع کا ڈبہ اور تحریریں اسی سمت میں چلتی ہیں، مگر گنتارا اور ہندسے الٹے نہیں ہوتے</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>پڑھ کر سنانا آن ہے۔</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>پڑھ کر سنانا بند ہے۔</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>اسکرین ریڈر چل رہا ہے، اس لیے پڑھ کر سنانا بند رہے گا۔</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>اس کمپیوٹر میں %1 کی آواز نہیں ہے۔</translation>
    </message>
    <message>
        <source>Read a&amp;loud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>سنائیں(&amp;L)</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>پھر سے(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>پروگرام بند ہونے سے پہلے الوداع کے الفاظ</translatorcomment>
        <translation>خدا حافظ!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے دو اوپر والے منکوں میں سے کتنے درمیانی پٹی پر ہیں۔ اعداد 0-9 کے ہندسوں میں ہی رہتے ہیں</translatorcomment>
        <translation>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>اوپر والے 2 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>اسکرین ریڈر پڑھتا ہے: اس سلاخ کے پانچ نیچے والے منکوں میں سے کتنے درمیانی پٹی پر ہیں</translatorcomment>
        <translation>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
            <numerusform>نیچے والے 5 منکوں میں سے %n پٹی پر</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>منکے والے بٹن کا اشارہ (ماؤس رکھنے پر نظر آتا ہے)؛ %1 کی قدر 5 یا 1، %2 سلاخ کا نمبر</translatorcomment>
        <translation>دائیں سے سلاخ %2 پر %1 قدر کا ایک منکا سرکاتا ہے: پٹی کی طرف، پھر واپس</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>منکے والا بٹن دبانے کے بعد کا جملہ: %1 «پٹی پر کتنے منکے» والا جملہ، %2 سلاخ کا نمبر، %3 سلاخ کے نیچے کا ہندسہ</translatorcomment>
        <translation>%1، سلاخ %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>اساس 16 میں منکے والا بٹن دبانا: %1 وہی جملہ، %2 «عشری»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>«جواب دکھائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب دکھائے جا رہے ہیں</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>«جواب چھپائیں» دبانے کے بعد پڑھا جاتا ہے</translatorcomment>
        <translation>جواب چھپے ہوئے ہیں</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>اساس بدلنے کے بعد پڑھا جاتا ہے: %1 «عشری» یا «اساس 16»، %2 خانے کا عدد</translatorcomment>
        <translation>%1، مجموعہ %2</translation>
    </message>
</context>
</TS>
