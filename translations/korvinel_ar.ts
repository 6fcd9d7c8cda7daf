<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translatorcomment>اسم هذا الصوت في إعدادات أصوات سطح المكتب: صوت تحريك خرزة واحدة في المعداد</translatorcomment>
        <translation>صوت تحريك خرزة</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translatorcomment>اسم لافتة الرقم تحت كل سلك، يقرؤه قارئ الشاشة؛ %1 رقم السلك عدًّا من اليمين. السلك ليس منزلة (لا آحاد ولا عشرات): كل سلك يُظهر من 0 إلى 15 وحده، وتُجمع أعداد الأسلاك. لذلك «السلك» لا «العمود»: العمود في دروس الحساب عمود المنازل والجمع العمودي</translatorcomment>
        <translation>السلك %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translatorcomment>وصف لافتة الرقم، يقرؤه قارئ الشاشة</translatorcomment>
        <translation>قيمة السلك %1 عدًّا من اليمين</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translatorcomment>اسم المساحة المرسوم عليها المعداد، يقرؤه قارئ الشاشة</translatorcomment>
        <translation>المعداد</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>القائمة الأولى في شريط القوائم. مفتاح الوصول حرف عربي في أول كلمة، ليس تحته شيء تحت السطر (لا نقطة ولا ذيل: لا ب ي ج ر ز و إ)، ولا على «ال» التعريف، ويُضغط مع Alt بلا Shift (لا أ ولا إ). مفاتيح القائمتين وأزرار الجانب وشريط التدريب كلها مختلفة: م ح ك س ع ص خ ت ا د ل ه ن</translatorcomment>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>New</source>
        <translatorcomment>عنصر في قائمة «ملف»: يفتح معدادًا جديدًا فارغًا (F1)</translatorcomment>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Exit</source>
        <translatorcomment>عنصر في قائمة «ملف»: يودّع ويغلق البرنامج (F2)</translatorcomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translatorcomment>اسم الزر الصغير فوق كل سلك، يقرؤه قارئ الشاشة؛ كل خرزة علوية قيمتها 5</translatorcomment>
        <translation>الخرزات العلوية للسلك %1</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translatorcomment>اسم الزر الصغير تحت كل سلك، يقرؤه قارئ الشاشة؛ كل خرزة سفلية قيمتها 1</translatorcomment>
        <translation>الخرزات السفلية للسلك %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translatorcomment>اسم خانة العدد في أسفل اليمين، يقرؤه قارئ الشاشة؛ فيها مجموع أعداد كل الأسلاك</translatorcomment>
        <translation>المجموع</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translatorcomment>وصف خانة العدد؛ «ست عشري» مثل ما كُتب على ذلك الزر</translatorcomment>
        <translation>مجموع كل الأسلاك. اكتب عددًا بالنظام العشري واضغط «ست عشري» لتراه بالنظام الست عشري</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translatorcomment>زر على الجانب: يحجب الأرقام تحت الأسلاك ليتدرب المتعلم على قراءة الخرزات وحدها. يتسع الزر لسطرين قصيرين. «حجب/كشف» لأن مفتاح الوصول في أول كلمة: «إخفاء/إظهار» تبدأ بهمزة The verbal noun is kept, as Arabic desktop programs name their buttons (حفظ، فتح، إغلاق); the key ح stays at the word&apos;s start. What it hides is now called الأرقام, as the teacher&apos;s dialog calls it.</translatorcomment>
        <translation>&amp;حجب
الأرقام</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translatorcomment>زر على الجانب: يكشف الأرقام تحت الأسلاك من جديد The verbal noun is kept, as Arabic desktop programs name their buttons; the key ك stays at the word&apos;s start.</translatorcomment>
        <translation>&amp;كشف
الأرقام</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translatorcomment>زر على الجانب: يعرض الأسلاك والمجموع بالنظام الست عشري</translatorcomment>
        <translation>&amp;ست عشري</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translatorcomment>زر على الجانب يظهر في النظام الست عشري: يعود إلى النظام العشري Kept: beside «ست عشري» it names the base; «النظام العشري» would put the key on the article, which the underline cannot mark.</translatorcomment>
        <translation>&amp;عشري</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translatorcomment>زر صغير: معداد جديد كل خرزاته في مكانها (صفّر المعداد). يتسع لكلمة قصيرة واحدة؛ مفتاحه ص لأن ت لقائمة «تدريب» Kept: the small button has room for one word; صفّر المعداد does not fit.</translatorcomment>
        <translation>&amp;صفّر</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translatorcomment>زر صغير: يودّع ويغلق البرنامج. يتسع لكلمة قصيرة واحدة</translatorcomment>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translatorcomment>كتابة صغيرة فوق خانة العدد: النظام الآن عشري Kept: the mode label above the box has room for one word.</translatorcomment>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translatorcomment>كتابة صغيرة فوق خانة العدد: النظام الآن ست عشري</translatorcomment>
        <translation>ست عشري</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Lesson &amp;1: a lower bead is 1</source>
        <extracomment>Lessons menu item: a lower bead is worth 1, counting up to 5 on one rod</extracomment>
        <translation>الدرس &amp;1: الخرزة السفلية تساوي 1</translation>
    </message>
    <message>
        <source>Well done! Now you know: each lower bead is 1, and one rod counts up to 5 with them.</source>
        <extracomment>Lessons: said at the end of lesson 1</extracomment>
        <translation>أحسنت! الآن تعرف: كل خرزة سفلية تساوي 1، والسلك الواحد يعدّ بها حتى 5.</translation>
    </message>
    <message>
        <source>Each bead below the beam is worth 1. Click the button under rod 1 once: one bead goes up to the beam.</source>
        <extracomment>Lessons, lesson 1, step 1</extracomment>
        <translation>كل خرزة تحت العارضة قيمتها 1. اضغط الزر الذي تحت السلك 1 مرة واحدة: تصعد خرزة إلى العارضة.</translation>
    </message>
    <message>
        <source>Right! One bead at the beam makes 1.</source>
        <extracomment>Lessons, lesson 1, step 1 done</extracomment>
        <translation>صحيح! خرزة واحدة عند العارضة تساوي 1.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 3. Click until three beads are up at the beam.</source>
        <extracomment>Lessons, lesson 1, step 2</extracomment>
        <translation>والآن اجعل السلك 1 يُظهر 3. اضغط حتى تصعد ثلاث خرزات إلى العارضة.</translation>
    </message>
    <message>
        <source>Right! Three lower beads make 3.</source>
        <extracomment>Lessons, lesson 1, step 2 done</extracomment>
        <translation>صحيح! ثلاث خرزات سفلية تساوي 3.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 5: push up all five lower beads.</source>
        <extracomment>Lessons, lesson 1, step 3</extracomment>
        <translation>والآن اجعل السلك 1 يُظهر 5: ادفع الخرزات السفلية الخمس كلها إلى أعلى.</translation>
    </message>
    <message>
        <source>Right! Five lower beads make 5. That is all the lower beads of a rod.</source>
        <extracomment>Lessons, lesson 1, step 3 done</extracomment>
        <translation>صحيح! خمس خرزات سفلية تساوي 5. هذه كل الخرزات السفلية في السلك.</translation>
    </message>
    <message>
        <source>Lesson &amp;2: the beads come back</source>
        <extracomment>Lessons menu item: after 5, the lower beads come back down one by one</extracomment>
        <translation>الدرس &amp;2: الخرزات ترجع</translation>
    </message>
    <message>
        <source>Well done! Now you know: after 5, each click takes one lower bead back down, until the rod shows 0.</source>
        <extracomment>Lessons: said at the end of lesson 2</extracomment>
        <translation>أحسنت! الآن تعرف: بعد 5 تُنزل كل ضغطة خرزة سفلية واحدة، حتى يُظهر السلك 0.</translation>
    </message>
    <message>
        <source>All five lower beads of rod 1 are up. Click the button under rod 1 once more, and watch.</source>
        <extracomment>Lessons, lesson 2, step 1</extracomment>
        <translation>الخرزات السفلية الخمس في السلك 1 كلها في الأعلى. اضغط الزر الذي تحت السلك 1 مرة أخرى، وانظر.</translation>
    </message>
    <message>
        <source>Right! One bead came back down. Rod 1 shows 4.</source>
        <extracomment>Lessons, lesson 2, step 1 done</extracomment>
        <translation>صحيح! نزلت خرزة واحدة. السلك 1 يُظهر 4.</translation>
    </message>
    <message>
        <source>Keep clicking under rod 1 until it shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2</extracomment>
        <translation>استمر في الضغط تحت السلك 1 حتى يُظهر 2.</translation>
    </message>
    <message>
        <source>Right! Each click took one bead down. Rod 1 shows 2.</source>
        <extracomment>Lessons, lesson 2, step 2 done</extracomment>
        <translation>صحيح! كل ضغطة أنزلت خرزة واحدة. السلك 1 يُظهر 2.</translation>
    </message>
    <message>
        <source>Now click until no lower bead is up and rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 2, step 3</extracomment>
        <translation>والآن اضغط حتى لا تبقى خرزة سفلية في الأعلى ويُظهر السلك 1 الرقم 0.</translation>
    </message>
    <message>
        <source>Right! All the beads are back down. Rod 1 shows 0 again.</source>
        <extracomment>Lessons, lesson 2, step 3 done</extracomment>
        <translation>صحيح! نزلت الخرزات كلها. السلك 1 يُظهر 0 من جديد.</translation>
    </message>
    <message>
        <source>Lesson &amp;3: an upper bead is 5</source>
        <extracomment>Lessons menu item: an upper bead is worth 5, two make 10</extracomment>
        <translation>الدرس &amp;3: الخرزة العلوية تساوي 5</translation>
    </message>
    <message>
        <source>Well done! Now you know: each upper bead is 5, two make 10, and they go back up one at a time.</source>
        <extracomment>Lessons: said at the end of lesson 3</extracomment>
        <translation>أحسنت! الآن تعرف: كل خرزة علوية تساوي 5، واثنتان تساويان 10، وترجعان إلى أعلى واحدة بعد واحدة.</translation>
    </message>
    <message>
        <source>Each bead above the beam is worth 5. Click the button above rod 1 once: one bead comes down to the beam.</source>
        <extracomment>Lessons, lesson 3, step 1</extracomment>
        <translation>كل خرزة فوق العارضة قيمتها 5. اضغط الزر الذي فوق السلك 1 مرة واحدة: تنزل خرزة إلى العارضة.</translation>
    </message>
    <message>
        <source>Right! One upper bead makes 5.</source>
        <extracomment>Lessons, lesson 3, step 1 done</extracomment>
        <translation>صحيح! خرزة علوية واحدة تساوي 5.</translation>
    </message>
    <message>
        <source>Click the button above rod 1 once more. How much do two upper beads make?</source>
        <extracomment>Lessons, lesson 3, step 2</extracomment>
        <translation>اضغط الزر الذي فوق السلك 1 مرة أخرى. كم تساوي خرزتان علويتان؟</translation>
    </message>
    <message>
        <source>Right! Two upper beads make 10.</source>
        <extracomment>Lessons, lesson 3, step 2 done</extracomment>
        <translation>صحيح! خرزتان علويتان تساويان 10.</translation>
    </message>
    <message>
        <source>Now keep clicking above rod 1: the upper beads go back up, one at a time, until rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3</extracomment>
        <translation>والآن استمر في الضغط فوق السلك 1: ترجع الخرزتان العلويتان إلى أعلى واحدةً بعد الأخرى، حتى يُظهر السلك 1 الرقم 0.</translation>
    </message>
    <message>
        <source>Right! Both upper beads are back up. Rod 1 shows 0.</source>
        <extracomment>Lessons, lesson 3, step 3 done</extracomment>
        <translation>صحيح! رجعت الخرزتان العلويتان إلى أعلى. السلك 1 يُظهر 0.</translation>
    </message>
    <message>
        <source>Lesson &amp;4: fives and ones together</source>
        <extracomment>Lessons menu item: upper and lower beads together make 7, 12 and 15</extracomment>
        <translation>الدرس &amp;4: الخمسات والآحاد معًا</translation>
    </message>
    <message>
        <source>Well done! Now you know: a rod adds up its upper beads and its lower beads, from 0 to 15.</source>
        <extracomment>Lessons: said at the end of lesson 4</extracomment>
        <translation>أحسنت! الآن تعرف: السلك يجمع خرزاته العلوية والسفلية، من 0 إلى 15.</translation>
    </message>
    <message>
        <source>Make 7 on rod 1: one upper bead is 5, and two lower beads are 2 more.</source>
        <extracomment>Lessons, lesson 4, step 1</extracomment>
        <translation>كوّن 7 على السلك 1: خرزة علوية تساوي 5، وخرزتان سفليتان تزيدان 2.</translation>
    </message>
    <message>
        <source>Right! 5 and 2 make 7.</source>
        <extracomment>Lessons, lesson 4, step 1 done</extracomment>
        <translation>صحيح! 5 و2 تساوي 7.</translation>
    </message>
    <message>
        <source>Now make 12 on rod 2: two upper beads are 10. How many lower beads make 2 more?</source>
        <extracomment>Lessons, lesson 4, step 2</extracomment>
        <translation>والآن كوّن 12 على السلك 2: خرزتان علويتان تساويان 10. كم خرزة سفلية تزيد 2؟</translation>
    </message>
    <message>
        <source>Right! 10 and 2 make 12.</source>
        <extracomment>Lessons, lesson 4, step 2 done</extracomment>
        <translation>صحيح! 10 و2 تساوي 12.</translation>
    </message>
    <message>
        <source>Now make 15 on rod 1: both upper beads and all five lower beads.</source>
        <extracomment>Lessons, lesson 4, step 3</extracomment>
        <translation>والآن كوّن 15 على السلك 1: الخرزتان العلويتان والخرزات السفلية الخمس كلها.</translation>
    </message>
    <message>
        <source>Right! 10 and 5 make 15. That is the most one rod can show.</source>
        <extracomment>Lessons, lesson 4, step 3 done</extracomment>
        <translation>صحيح! 10 و5 تساوي 15. هذا أكبر عدد يُظهره سلك واحد.</translation>
    </message>
    <message>
        <source>Lesson &amp;5: reading the beads</source>
        <extracomment>Lessons menu item: reading a rod&apos;s beads while its number is hidden</extracomment>
        <translation>الدرس &amp;5: قراءة الخرزات</translation>
    </message>
    <message>
        <source>Well done! Now you can read a rod without its number: first the fives, then the ones.</source>
        <extracomment>Lessons: said at the end of lesson 5</extracomment>
        <translation>أحسنت! الآن تستطيع أن تقرأ السلك بلا رقمه: الخمسات أولًا، ثم الآحاد.</translation>
    </message>
    <message>
        <source>The numbers are hidden. Look at rod 1: only the beads at the beam count, an upper one 5 and a lower one 1. Type what rod 1 shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 1</extracomment>
        <translation>الأرقام مخفية. انظر إلى السلك 1: لا تُعَدّ إلا الخرزات عند العارضة: العلوية تساوي 5، والسفلية تساوي 1. اكتب ما يُظهره السلك 1، ثم اضغط «دقّق».</translation>
    </message>
    <message>
        <source>Right! 5 and 3 make 8.</source>
        <extracomment>Lessons, lesson 5, step 1 done</extracomment>
        <translation>صحيح! 5 و3 تساوي 8.</translation>
    </message>
    <message>
        <source>Not yet. Count again: 5 for the upper bead, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 1: a wrong answer</extracomment>
        <translation>ليس بعد. عدّ من جديد: 5 للخرزة العلوية، ثم 1 لكل خرزة سفلية عند العارضة.</translation>
    </message>
    <message>
        <source>Count rod 1 again: first the fives, then the ones. Type what it shows, then press Check.</source>
        <extracomment>Lessons, lesson 5, step 2</extracomment>
        <translation>عدّ السلك 1 من جديد: الخمسات أولًا، ثم الآحاد. اكتب ما يُظهره، ثم اضغط «دقّق».</translation>
    </message>
    <message>
        <source>Right! 10 and 1 make 11.</source>
        <extracomment>Lessons, lesson 5, step 2 done</extracomment>
        <translation>صحيح! 10 و1 تساوي 11.</translation>
    </message>
    <message>
        <source>Not yet. Two upper beads make 10. Then add the lower bead.</source>
        <extracomment>Lessons, lesson 5, step 2: a wrong answer</extracomment>
        <translation>ليس بعد. خرزتان علويتان تساويان 10. ثم أضف الخرزة السفلية.</translation>
    </message>
    <message>
        <source>Now look at rod 3, with the mark under it. What does it show?</source>
        <extracomment>Lessons, lesson 5, step 3</extracomment>
        <translation>والآن انظر إلى السلك 3، الذي تحته علامة. ماذا يُظهر؟</translation>
    </message>
    <message>
        <source>Right! 10 and 4 make 14.</source>
        <extracomment>Lessons, lesson 5, step 3 done</extracomment>
        <translation>صحيح! 10 و4 تساوي 14.</translation>
    </message>
    <message>
        <source>Not yet. Count the upper beads of rod 3 first, 5 each, then 1 for each lower bead at the beam.</source>
        <extracomment>Lessons, lesson 5, step 3: a wrong answer</extracomment>
        <translation>ليس بعد. عدّ أولًا الخرزات العلوية في السلك 3، كل واحدة 5، ثم 1 لكل خرزة سفلية عند العارضة.</translation>
    </message>
    <message>
        <source>Press View Answers: do the numbers say what you counted?</source>
        <extracomment>Lessons, lesson 5, step 4</extracomment>
        <translation>اضغط «كشف الأرقام»: هل تقول الأرقام ما عددته؟</translation>
    </message>
    <message>
        <source>Right! The numbers are back: rod 3 shows 14, as you counted.</source>
        <extracomment>Lessons, lesson 5, step 4 done</extracomment>
        <translation>صحيح! رجعت الأرقام: السلك 3 يُظهر 14، كما عددت.</translation>
    </message>
    <message>
        <source>Lesson &amp;6: after 9 come A to F</source>
        <extracomment>Lessons menu item: 10 to 15 written as one hexadecimal digit, A to F</extracomment>
        <translation>الدرس &amp;6: بعد 9 تأتي A إلى F</translation>
    </message>
    <message>
        <source>Well done! Now you know: in hexadecimal, 10 to 15 are the digits A, B, C, D, E and F.</source>
        <extracomment>Lessons: said at the end of lesson 6</extracomment>
        <translation>أحسنت! الآن تعرف: في النظام الست عشري الأعداد من 10 إلى 15 هي الأرقام A وB وC وD وE وF.</translation>
    </message>
    <message>
        <source>Rod 1 shows 9. Click the button under rod 1 once to make 10.</source>
        <extracomment>Lessons, lesson 6, step 1</extracomment>
        <translation>السلك 1 يُظهر 9. اضغط الزر الذي تحت السلك 1 مرة واحدة ليصبح 10.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 10. That is two digits for one rod.</source>
        <extracomment>Lessons, lesson 6, step 1 done</extracomment>
        <translation>صحيح! السلك 1 يُظهر 10. هذان رقمان لسلك واحد.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: it writes every rod with one digit.</source>
        <extracomment>Lessons, lesson 6, step 2</extracomment>
        <translation>اضغط زر «ست عشري»: يكتب كل سلك برقم واحد.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, 10 is the digit A.</source>
        <extracomment>Lessons, lesson 6, step 2 done</extracomment>
        <translation>صحيح! في النظام الست عشري، 10 هو الرقم A.</translation>
    </message>
    <message>
        <source>Now make rod 1 show 15, the most it can.</source>
        <extracomment>Lessons, lesson 6, step 3</extracomment>
        <translation>والآن اجعل السلك 1 يُظهر 15، أكبر ما يستطيع.</translation>
    </message>
    <message>
        <source>Right! Rod 1 shows 15.</source>
        <extracomment>Lessons, lesson 6, step 3 done</extracomment>
        <translation>صحيح! السلك 1 يُظهر 15.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button again. Which digit is 15?</source>
        <extracomment>Lessons, lesson 6, step 4</extracomment>
        <translation>اضغط زر «ست عشري» مرة أخرى. أيّ رقم هو 15؟</translation>
    </message>
    <message>
        <source>Right! 15 is the digit F. After 9 come A, B, C, D, E and F.</source>
        <extracomment>Lessons, lesson 6, step 4 done</extracomment>
        <translation>صحيح! 15 هو الرقم F. بعد 9 تأتي A وB وC وD وE وF.</translation>
    </message>
    <message>
        <source>Press the Base 10 button to go back to the numbers you know.</source>
        <extracomment>Lessons, lesson 6, step 5</extracomment>
        <translation>اضغط زر «عشري» لترجع إلى الأعداد التي تعرفها.</translation>
    </message>
    <message>
        <source>Right! In Base 10, rod 1 shows 15 again.</source>
        <extracomment>Lessons, lesson 6, step 5 done</extracomment>
        <translation>صحيح! في النظام العشري يُظهر السلك 1 العدد 15 من جديد.</translation>
    </message>
    <message>
        <source>Lesson &amp;7: the box adds up</source>
        <extracomment>Lessons menu item: the box at the right adds up all the rods</extracomment>
        <translation>الدرس &amp;7: المربّع يجمع</translation>
    </message>
    <message>
        <source>Well done! Now you know: the box adds up all the rods, in Base 10 and in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 7</extracomment>
        <translation>أحسنت! الآن تعرف: المربّع يجمع كل الأسلاك، بالنظام العشري وبالنظام الست عشري.</translation>
    </message>
    <message>
        <source>The box at the right adds up all the rods: 3 and 4 make 7. Now make rod 1 show 5, and look at the box.</source>
        <extracomment>Lessons, lesson 7, step 1</extracomment>
        <translation>المربّع الذي بجانب الأسلاك يجمع كل الأسلاك: 3 و4 تساوي 7. والآن اجعل السلك 1 يُظهر 5، وانظر إلى المربّع.</translation>
    </message>
    <message>
        <source>Right! 5 and 4 make 9, and the box shows 9.</source>
        <extracomment>Lessons, lesson 7, step 1 done</extracomment>
        <translation>صحيح! 5 و4 تساوي 9، والمربّع يُظهر 9.</translation>
    </message>
    <message>
        <source>Now make rod 2 show 8. What will the box show?</source>
        <extracomment>Lessons, lesson 7, step 2</extracomment>
        <translation>والآن اجعل السلك 2 يُظهر 8. ماذا سيُظهر المربّع؟</translation>
    </message>
    <message>
        <source>Right! 5 and 8 make 13, and the box shows 13.</source>
        <extracomment>Lessons, lesson 7, step 2 done</extracomment>
        <translation>صحيح! 5 و8 تساوي 13، والمربّع يُظهر 13.</translation>
    </message>
    <message>
        <source>Press the HexaDecimal button: the box writes 13 in hexadecimal.</source>
        <extracomment>Lessons, lesson 7, step 3</extracomment>
        <translation>اضغط زر «ست عشري»: يكتب المربّع 13 بالنظام الست عشري.</translation>
    </message>
    <message>
        <source>Right! In hexadecimal, the box shows D: the digit for 13.</source>
        <extracomment>Lessons, lesson 7, step 3 done</extracomment>
        <translation>صحيح! بالنظام الست عشري يُظهر المربّع D: رقم 13.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods in Base 10 again.</source>
        <extracomment>Lessons, lesson 7, step 4</extracomment>
        <translation>اضغط زر «عشري»: يجمع المربّع الأسلاك بالنظام العشري من جديد.</translation>
    </message>
    <message>
        <source>Right! The box shows 13 again.</source>
        <extracomment>Lessons, lesson 7, step 4 done</extracomment>
        <translation>صحيح! المربّع يُظهر 13 من جديد.</translation>
    </message>
    <message>
        <source>Lesson &amp;8: the box changes numbers</source>
        <extracomment>Lessons menu item: a number typed into the box, shown in hexadecimal</extracomment>
        <translation>الدرس &amp;8: المربّع يحوّل الأعداد</translation>
    </message>
    <message>
        <source>Well done! Now you know: type a number into the box, press HexaDecimal, and the box writes it in hexadecimal.</source>
        <extracomment>Lessons: said at the end of lesson 8</extracomment>
        <translation>أحسنت! الآن تعرف: اكتب عددًا في المربّع، واضغط «ست عشري»، فيكتبه المربّع بالنظام الست عشري.</translation>
    </message>
    <message>
        <source>You can type a number into the box. Click the box, type 202, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 1</extracomment>
        <translation>تستطيع أن تكتب عددًا في المربّع. انقر المربّع، واكتب 202، ثم اضغط زر «ست عشري».</translation>
    </message>
    <message>
        <source>Right! 202 in hexadecimal is CA.</source>
        <extracomment>Lessons, lesson 8, step 1 done</extracomment>
        <translation>صحيح! 202 بالنظام الست عشري هو CA.</translation>
    </message>
    <message>
        <source>Press the Base 10 button: the box adds up the rods again. They are all 0.</source>
        <extracomment>Lessons, lesson 8, step 2</extracomment>
        <translation>اضغط زر «عشري»: يجمع المربّع الأسلاك من جديد. كلها 0.</translation>
    </message>
    <message>
        <source>Right! The box shows 0, the sum of the rods.</source>
        <extracomment>Lessons, lesson 8, step 2 done</extracomment>
        <translation>صحيح! المربّع يُظهر 0، مجموع الأسلاك.</translation>
    </message>
    <message>
        <source>Now type 255 into the box, then press the HexaDecimal button.</source>
        <extracomment>Lessons, lesson 8, step 3</extracomment>
        <translation>والآن اكتب 255 في المربّع، ثم اضغط زر «ست عشري».</translation>
    </message>
    <message>
        <source>Right! 255 in hexadecimal is FF.</source>
        <extracomment>Lessons, lesson 8, step 3 done</extracomment>
        <translation>صحيح! 255 بالنظام الست عشري هو FF.</translation>
    </message>
    <message>
        <source>Lesson %1, step %2 of %3</source>
        <extracomment>Lessons: the lesson&apos;s number, the step at hand and how many steps the lesson has</extracomment>
        <translation>الدرس %1، الخطوة %2 من %3</translation>
    </message>
    <message numerus="yes">
        <source>Yes! Rod %1 shows %2 now. %n more to go.</source>
        <extracomment>Lessons: a click that brings the rod nearer the step&apos;s number; %n: the clicks still to make</extracomment>
        <translation>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقي %n ضغطة.</numerusform>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقيت %n ضغطة.</numerusform>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقيت %n ضغطتان.</numerusform>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقيت %n ضغطات.</numerusform>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقيت %n ضغطة.</numerusform>
            <numerusform>نعم! السلك %1 يُظهر %2 الآن. بقيت %n ضغطة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once all five lower beads are up, they come back down one by one.</source>
        <extracomment>Lessons: a lower bead took the rod past the step&apos;s number; the lower beads go on round</extracomment>
        <translation>السلك %1 يُظهر %2 الآن، وهذه الخطوة تريد %3. استمر في الضغط: عندما تصعد الخرزات السفلية الخمس كلها، تنزل من جديد واحدة بعد واحدة.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: once both upper beads are down, they go back up one by one.</source>
        <extracomment>Lessons: an upper bead took the rod past the step&apos;s number; the upper beads go on round</extracomment>
        <translation>السلك %1 يُظهر %2 الآن، وهذه الخطوة تريد %3. استمر في الضغط: عندما تنزل الخرزتان العلويتان، تصعدان من جديد واحدة بعد واحدة.</translation>
    </message>
    <message>
        <source>Rod %1 shows %2 now, but it should show %3. Keep clicking: the beads come back one by one.</source>
        <extracomment>Lessons: a bead took the rod past the step&apos;s number, upper and lower beads both in use</extracomment>
        <translation>السلك %1 يُظهر %2 الآن، وهذه الخطوة تريد %3. استمر في الضغط: الخرزات ترجع واحدة بعد واحدة.</translation>
    </message>
    <message>
        <source>That was rod %1. This step is about rod %2, with the mark under it. The bead went back.</source>
        <extracomment>Lessons: a bead of another rod than the step&apos;s; it went back where it was</extracomment>
        <translation>كان ذلك السلك %1. هذه الخطوة عن السلك %2، الذي تحته علامة. رجعت الخرزة إلى مكانها.</translation>
    </message>
    <message>
        <source>That was an upper bead, worth 5. This step uses the lower beads, below the beam. The bead went back.</source>
        <extracomment>Lessons: an upper bead, in a step about the lower beads; it went back where it was</extracomment>
        <translation>كانت تلك خرزة علوية، قيمتها 5. هذه الخطوة تستعمل الخرزات السفلية، تحت العارضة. رجعت الخرزة إلى مكانها.</translation>
    </message>
    <message>
        <source>That was a lower bead, worth 1. This step uses the upper beads, above the beam. The bead went back.</source>
        <translation>كانت تلك خرزة سفلية، قيمتها 1. هذه الخطوة تستعمل الخرزات العلوية، فوق العارضة. رجعت الخرزة إلى مكانها.</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the HexaDecimal button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the HexaDecimal button; the bead went back</extracomment>
        <translation>لا تحتاج هذه الخطوة إلى الخرزات. رجعت الخرزة إلى مكانها. اضغط زر «ست عشري».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Base 10 button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Base 10 button; the bead went back</extracomment>
        <translation>لا تحتاج هذه الخطوة إلى الخرزات. رجعت الخرزة إلى مكانها. اضغط زر «عشري».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the Hide Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the Hide Answers button; the bead went back</extracomment>
        <translation>لا تحتاج هذه الخطوة إلى الخرزات. رجعت الخرزة إلى مكانها. اضغط زر «حجب الأرقام».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Press the View Answers button.</source>
        <extracomment>Lessons: a bead press in a step that asks for the View Answers button; the bead went back</extracomment>
        <translation>لا تحتاج هذه الخطوة إلى الخرزات. رجعت الخرزة إلى مكانها. اضغط زر «كشف الأرقام».</translation>
    </message>
    <message>
        <source>This step needs no beads. The bead went back. Type the number in the answer box.</source>
        <extracomment>Lessons: a bead press in a step that asks for a number typed below; the bead went back</extracomment>
        <translation>لا تحتاج هذه الخطوة إلى الخرزات. رجعت الخرزة إلى مكانها. اكتب العدد في مربّع الإجابة.</translation>
    </message>
    <message>
        <source>The box had %1 in it, not %2. Press the Again button, then type %3 into the box.</source>
        <extracomment>Lessons: HexaDecimal was pressed with another number in the box than the step asks for; %1: what the box held</extracomment>
        <translation>كان في المربّع %1، لا %2. اضغط «أعِد الخطوة»، ثم اكتب %3 في المربّع.</translation>
    </message>
    <message>
        <source>Type your number in the answer box, then press Check.</source>
        <extracomment>Lessons: Check was pressed with the answer box empty</extracomment>
        <translation>اكتب عددك في مربّع الإجابة، ثم اضغط «دقّق».</translation>
    </message>
    <message>
        <source>Watch!</source>
        <extracomment>Lessons: Show me starts moving the beads</extracomment>
        <translation>انظر!</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <extracomment>The menu after Practice that starts a lesson</extracomment>
        <translation>&amp;فلنتعلّم</translation>
    </message>
    <message>
        <source>&amp;Stop the lesson</source>
        <extracomment>Lessons menu item: ends the lesson, the window is as before</extracomment>
        <translation>&amp;أنهِ الدرس</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>Accessible name of the strip below the frame that holds the lesson&apos;s step</extracomment>
        <translation>الدرس</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Lesson strip button: the frame plays the step&apos;s moves, one bead at a time</extracomment>
        <translation>&amp;شاهِد كيف</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <extracomment>Lesson strip button: the step before, the frame as that step started</extracomment>
        <translation>&amp;للخلف</translation>
    </message>
    <message>
        <source>A&amp;gain</source>
        <extracomment>Lesson strip button: this step once more, from its start</extracomment>
        <translation>&amp;أعِد الخطوة</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Lesson strip button, large, offered once the step is done: the next step</extracomment>
        <translation>&amp;هيّا تابِع</translation>
    </message>
    <message>
        <source>Nex&amp;t lesson</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: the lesson after this one</extracomment>
        <translation>&amp;نحو الدرس التالي</translation>
    </message>
    <message>
        <source>Practi&amp;se this</source>
        <extracomment>Lesson strip button at a lesson&apos;s end: a practice round of what the lesson taught</extracomment>
        <translation>&amp;طبّق ما تعلّمت</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>الزر الوحيد في مربع الوداع في صفحة المتصفح</translatorcomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>تظهر في صفحة المتصفح بعد الوداع</translatorcomment>
        <translation>انتهى Korvinel.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>زر في صفحة المتصفح بعد الوداع: يفتح معدادًا جديدًا</translatorcomment>
        <translation>ابدأ من جديد</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Type your answer in the box, then check it.</source>
        <extracomment>Practice: the learner checked with the answer box empty</extracomment>
        <translation>اكتب إجابتك في المربع، ثم دقّق فيها.</translation>
    </message>
    <message>
        <source>Not yet: that is too long for an answer.</source>
        <extracomment>Practice: the typed answer has too many characters</extracomment>
        <translatorcomment>«ليس صحيحًا بعدُ» في أول كل جملة من هذا النوع، بضمة على «بعدُ» لئلا تُقرأ «بعد» (after)</translatorcomment>
        <translation>ليس صحيحًا بعدُ: هذه الإجابة طويلة جدًا.</translation>
    </message>
    <message>
        <source>Not yet: an answer has no plus or minus sign.</source>
        <extracomment>Practice: the typed answer starts with + or -</extracomment>
        <translation>ليس صحيحًا بعدُ: لا تكتب إشارة زائد أو ناقص في الإجابة.</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9.</source>
        <extracomment>Practice: a letter, or a sign that is no digit, in an answer that is asked in decimal</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب هذه الإجابة بالأرقام من 0 إلى 9.</translation>
    </message>
    <message>
        <source>Not yet: the hexadecimal digits are 0 to 9 and A to F.</source>
        <extracomment>Practice: a letter after F in a hexadecimal answer</extracomment>
        <translation>ليس صحيحًا بعدُ: الأرقام الست عشرية هي من 0 إلى 9 ومن A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: write digits only, with no blank or point between them.</source>
        <extracomment>Practice: a blank or a point between the digits of the typed answer</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب أرقامًا فقط، بلا مسافة أو نقطة بينها.</translation>
    </message>
    <message>
        <source>Show %1 on rod %2.</source>
        <extracomment>Practice task: %1 a number 1..15, %2 a rod, counted from the right (1..15)
----------
Practice task: %1 a hexadecimal digit A..F, %2 a rod, counted from the right</extracomment>
        <translatorcomment>«مثّل العدد على المعداد» عبارة الكتب المدرسية؛ «السلك» لا «العمود» (انظر «Rod %1»)</translatorcomment>
        <translation>مثّل %1 على السلك %2.</translation>
    </message>
    <message>
        <source>How much does rod %1 show?</source>
        <extracomment>Practice task: the learner types the value of rod %1 (counted from the right)</extracomment>
        <translation>ما العدد على السلك %1؟</translation>
    </message>
    <message>
        <source>Rod %1 shows %2. Which hexadecimal digit is that?</source>
        <extracomment>Practice task: %1 a rod, %2 its value 10..15; the learner types the digit A..F</extracomment>
        <translation>السلك %1 يُظهر %2. أيّ رقم ست عشري هذا؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values</extracomment>
        <translation>ما مجموع الأعداد على كل الأسلاك؟</translation>
    </message>
    <message>
        <source>What do all the rods add up to in hexadecimal?</source>
        <extracomment>Practice task: the learner types the sum of all the rods&apos; values in hexadecimal</extracomment>
        <translation>ما مجموع الأعداد على كل الأسلاك بالنظام الست عشري؟</translation>
    </message>
    <message>
        <source>Write %1 in hexadecimal.</source>
        <extracomment>Practice task: %1 a decimal number; the learner types it in hexadecimal</extracomment>
        <translation>اكتب %1 بالنظام الست عشري.</translation>
    </message>
    <message>
        <source>Right!</source>
        <extracomment>Practice: the answer is right</extracomment>
        <translation>صحيح!</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, but the task asks for it on rod %3.</source>
        <extracomment>Practice: %1 the rod that shows the asked value %2, %3 the rod the task names</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، لكن المهمة تطلبه على السلك %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, the task asks for %3.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 the value the task asks for</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، لكنّ المهمة تطلب %3.</translation>
    </message>
    <message>
        <source>Not yet: rod %1 shows %2, which is %3 in hexadecimal; the task asks for %4.</source>
        <extracomment>Practice: %1 the rod, %2 its value now, %3 that value as a hexadecimal digit, %4 the digit the task asks for</extracomment>
        <translation>ليس صحيحًا بعدُ: السلك %1 يُظهر %2، وهو %3 بالنظام الست عشري؛ لكنّ المهمة تطلب %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows more.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is more</extracomment>
        <translatorcomment>«إجابتك %1» لا «كتبت %1»: بلا تشكيل تُقرأ «كتبتُ» أو «كتبتْ»، و«إجابتك» لا تفرّق بين المذكر والمؤنث</translatorcomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، والعدد على السلك %2 أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; rod %2 shows less.</source>
        <extracomment>Practice: %1 the learner&apos;s answer, %2 the rod, whose value is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، والعدد على السلك %2 أصغر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to more.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is more</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، ومجموع أعداد الأسلاك أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1; the rods add up to less.</source>
        <extracomment>Practice: %1 the learner&apos;s sum; the rods&apos; sum is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1، ومجموع أعداد الأسلاك أصغر منها.</translation>
    </message>
    <message>
        <source>Rod %1 now shows %2.</source>
        <extracomment>Practice, after Show me: %1 the rod, %2 the value it was set to</extracomment>
        <translation>السلك %1 يُظهر الآن %2.</translation>
    </message>
    <message>
        <source>The answer is %1.</source>
        <extracomment>Practice, after Show me: %1 the right answer</extracomment>
        <translation>الإجابة هي %1.</translation>
    </message>
    <message>
        <source>Task %1 of %2</source>
        <extracomment>Practice: %1 the task at hand, %2 the tasks in a round</extracomment>
        <translation>المهمة %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%n of 10 right at the first try.</source>
        <extracomment>Practice, the round&apos;s end: %n tasks of the round&apos;s 10 were right at the first try</extracomment>
        <translation>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من 10 إجابات صحيحة من أول محاولة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Level &amp;1: set a rod, 1 to 9</source>
        <extracomment>Practice menu item: tasks that set one of the three rightmost rods to 1..9, labels shown</extracomment>
        <translatorcomment>العدد من 1 إلى 9 على سلك من الأسلاك الثلاثة اليمنى؛ المدى بعد «الأعداد» لئلا يُقرأ أرقام أسلاك</translatorcomment>
        <translation>المستوى &amp;1: تمثيل الأعداد من 1 إلى 9 على سلك واحد</translation>
    </message>
    <message>
        <source>Level &amp;2: set a rod, 1 to 15</source>
        <extracomment>Practice menu item: tasks that set any rod to 1..15, labels hidden</extracomment>
        <translation>المستوى &amp;2: تمثيل الأعداد من 1 إلى 15 على سلك واحد</translation>
    </message>
    <message>
        <source>Level &amp;3: read a rod</source>
        <extracomment>Practice menu item: tasks that ask a rod&apos;s value</extracomment>
        <translation>المستوى &amp;3: قراءة العدد على سلك</translation>
    </message>
    <message>
        <source>Level &amp;4: hexadecimal digits</source>
        <extracomment>Practice menu item: tasks with the hexadecimal digits A..F</extracomment>
        <translation>المستوى &amp;4: الأرقام الست عشرية</translation>
    </message>
    <message>
        <source>Level &amp;5: add up the rods</source>
        <extracomment>Practice menu item: tasks that ask the sum of the rods</extracomment>
        <translation>المستوى &amp;5: جمع أعداد الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <extracomment>The menu after File that starts and stops practice rounds</extracomment>
        <translatorcomment>قائمة التدريب. مفتاح الوصول حرف عربي في أول كلمة، ليس تحته شيء تحت السطر (لا نقطة ولا ذيل: لا ب ي ج ر ز و إ)، ولا على «ال» التعريف، ويُضغط مع Alt بلا Shift (لا أ ولا إ). مفاتيح القائمتين وأزرار الجانب وشريط التدريب كلها مختلفة: م ح ك س ع ص خ ت ا د ل ه ن</translatorcomment>
        <translation>&amp;تدريب</translation>
    </message>
    <message>
        <source>&amp;Stop practising</source>
        <extracomment>Practice menu item: ends the round, the window is as before</extracomment>
        <translation>&amp;توقّف عن التدريب</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <extracomment>The label before the box where the learner types an answer during practice</extracomment>
        <translation>&amp;اكتب إجابتك:</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks the learner&apos;s answer to the practice task</extracomment>
        <translation>&amp;دقّق</translation>
    </message>
    <message>
        <source>Show &amp;me</source>
        <extracomment>Button, offered after two wrong tries: sets or tells the right answer</extracomment>
        <translation>&amp;لنرَ الحلّ</translation>
    </message>
    <message>
        <source>Practise a&amp;gain</source>
        <extracomment>Button at the end of a practice round: a new round of the same level</extracomment>
        <translation>&amp;هيّا مرة أخرى</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <extracomment>Button at the end of a practice round: a round of the next level</extracomment>
        <translation>&amp;نحو المستوى التالي</translation>
    </message>
    <message>
        <source>Practice</source>
        <extracomment>Accessible name of the strip below the frame that holds the practice task</extracomment>
        <translation>التدريب</translation>
    </message>
    <message>
        <source>the rod the task names</source>
        <extracomment>Added to a bead button&apos;s description while the practice task names its rod</extracomment>
        <translation>السلك المطلوب في المهمة</translation>
    </message>
    <message>
        <source>Not yet: write this answer with the digits 0 to 9 and A to F.</source>
        <extracomment>Practice: a sign that is no digit (a comma, a letter of another alphabet) in an answer asked in hexadecimal</extracomment>
        <translation>ليس صحيحًا بعدُ: اكتب هذه الإجابة بالأرقام من 0 إلى 9 والحروف من A إلى F.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; rod %3 shows %4.</source>
        <extracomment>Practice: %1 the hexadecimal digit the learner typed, %2 its value in decimal, %3 the rod, %4 the rod&apos;s value</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، أمّا السلك %3 فيُظهر %4.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to more.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is more</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، ومجموع أعداد الأسلاك أكبر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the rods add up to less.</source>
        <extracomment>Practice: %1 the sum the learner typed in hexadecimal, %2 its value in decimal; the rods&apos; sum is less</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، ومجموع أعداد الأسلاك أصغر منها.</translation>
    </message>
    <message>
        <source>Not yet: you wrote %1, which is %2; the task asks for %3.</source>
        <extracomment>Practice: %1 the hexadecimal number the learner typed, %2 its value in decimal, %3 the decimal number the task gave</extracomment>
        <translation>ليس صحيحًا بعدُ: إجابتك %1 تساوي %2، لكنّ المهمة تطلب %3.</translation>
    </message>
    <message>
        <source>Not yet: write the digits after %1.</source>
        <extracomment>Practice: %1 is what the learner typed before the hexadecimal digits (0x or &amp;H), with no digit after it</extracomment>
        <translatorcomment>%1 ما كتبه المتعلم قبل الأرقام: 0x أو &amp;H</translatorcomment>
        <translation>ليس صحيحًا بعدُ: اكتب الأرقام بعد %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 right at the first try.</source>
        <extracomment>Practice, the end of a teacher&apos;s list: %n tasks were right at the first try, of %1 tasks in all (%1 is the next text, with its own plural forms)</extracomment>
        <translation>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
            <numerusform>%n من %1 صحيحة من أول محاولة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n</source>
        <extracomment>Practice, the end of a teacher&apos;s list: the number of tasks in all, filling %1 of &quot;%n of %1 right at the first try.&quot;; add a word or an ending where the language needs one after &quot;of&quot;</extracomment>
        <translatorcomment>عدد المهام كلها بعد «من»: من 1 مهمة، من 2 مهمتين، من 5 مهام، من 12 مهمة Kept: the count follows «من» in «%n من %1 …», where the genitive dual مهمتين is right.</translatorcomment>
        <translation>
            <numerusform>%n مهام</numerusform>
            <numerusform>%n مهمة</numerusform>
            <numerusform>%n مهمتين</numerusform>
            <numerusform>%n مهام</numerusform>
            <numerusform>%n مهمة</numerusform>
            <numerusform>%n مهمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Set a rod</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a number</extracomment>
        <translation>تمثيل عدد على سلك</translation>
    </message>
    <message>
        <source>Read a rod</source>
        <extracomment>Task editor: a kind of task: the learner types the number a rod shows</extracomment>
        <translation>قراءة العدد على سلك</translation>
    </message>
    <message>
        <source>Set a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner sets a rod to a hexadecimal digit A..F</extracomment>
        <translation>تمثيل رقم ست عشري</translation>
    </message>
    <message>
        <source>Name a hexadecimal digit</source>
        <extracomment>Task editor: a kind of task: the learner types the hexadecimal digit of a rod&apos;s number 10..15</extracomment>
        <translation>تسمية رقم ست عشري</translation>
    </message>
    <message>
        <source>Add up the rods</source>
        <extracomment>Task editor: a kind of task: the learner types the sum of the rods</extracomment>
        <translation>جمع أعداد الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Make Tasks...</source>
        <extracomment>Practice menu item: opens the editor where a teacher makes a list of tasks</extracomment>
        <translation>&amp;حضّر مهام...</translation>
    </message>
    <message>
        <source>&amp;Open Tasks...</source>
        <extracomment>Practice menu item: opens a box that takes a teacher&apos;s task code or link and starts its tasks</extracomment>
        <translation>&amp;افتح مهام...</translation>
    </message>
    <message>
        <source>Make Tasks</source>
        <extracomment>Task editor: the dialog&apos;s title</extracomment>
        <translation>تحضير مهام</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <extracomment>Task editor: the label of the box for the list&apos;s title, which the learner sees above each task</extracomment>
        <translation>&amp;عنوان:</translation>
    </message>
    <message>
        <source>Tas&amp;ks:</source>
        <extracomment>Task editor: the label of the list of tasks made so far</extracomment>
        <translation>&amp;مهام القائمة:</translation>
    </message>
    <message>
        <source>Kin&amp;d:</source>
        <extracomment>Task editor: the label of the choice of the kind of task to add</extracomment>
        <translation>&amp;نوع المهمة:</translation>
    </message>
    <message>
        <source>&amp;Rod:</source>
        <extracomment>Task editor: the label of the box for the rod the task names, 1..15 counted from the right</extracomment>
        <translation>&amp;سلك المهمة:</translation>
    </message>
    <message>
        <source>&amp;Number:</source>
        <extracomment>Task editor: the label of the box for the number the task gives</extracomment>
        <translation>&amp;قيمة:</translation>
    </message>
    <message>
        <source>Other rods the &amp;frame sets:</source>
        <extracomment>Task editor: the label of the box for the rods that the frame sets before the learner answers</extracomment>
        <translation>أسلاك أخرى &amp;ضبطها المعداد مسبقًا:</translation>
    </message>
    <message>
        <source>Answer in &amp;hexadecimal</source>
        <extracomment>Task editor: check box: the learner answers in hexadecimal</extracomment>
        <translation>&amp;طلب الإجابة بالنظام الست عشري</translation>
    </message>
    <message>
        <source>Show the numbers under the rods (&amp;labels)</source>
        <extracomment>Task editor: check box: the numbers under the rods show during the task</extracomment>
        <translation>&amp;كشف الأرقام تحت الأسلاك</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <extracomment>Task editor: button: adds the task described by the fields to the list</extracomment>
        <translation>أضف &amp;هذه المهمة</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <extracomment>Task editor: button: removes the chosen task from the list</extracomment>
        <translation>&amp;احذف</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <extracomment>Task editor: button: moves the chosen task one place up the list</extracomment>
        <translation>&amp;حرّك لأعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <extracomment>Task editor: button: moves the chosen task one place down the list</extracomment>
        <translation>حرّك &amp;لأسفل</translation>
    </message>
    <message>
        <source>&amp;Try</source>
        <extracomment>Task editor: button: plays the list at once, as a learner would</extracomment>
        <translatorcomment>«جرّب» بمفتاح لاتيني بين قوسين (&amp;T)، لأن ج تنزل تحت السطر؛ و«تجربة» قد تُفهم «اختبارًا علميًا» Kept: ج has its dot below the line, where the key&apos;s underline would run into it; so the key is a Latin letter in brackets.</translatorcomment>
        <translation>جرّب(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Share...</source>
        <extracomment>Task editor: button: opens the box that gives the list as a code, a link or a page</extracomment>
        <translation>&amp;شارك...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Task editor, share box and open box: button: closes the dialog</extracomment>
        <translatorcomment>«تمّ» كما في أزرار الإنهاء المألوفة، والمفتاح على التاء: «إغلاق» تبدأ بهمزة تحت السطر، و«أغلق» بهمزة تحتاج Shift، و«خروج» توحي بالخروج من البرنامج، والمفتاح اللاتيني بين قوسين يخالف الاسم المنطوق</translatorcomment>
        <translation>&amp;تمّ</translation>
    </message>
    <message>
        <source>Share Tasks</source>
        <extracomment>Share box: the dialog&apos;s title</extracomment>
        <translation>مشاركة المهام</translation>
    </message>
    <message>
        <source>Task c&amp;ode:</source>
        <extracomment>Share box: the label of the task code, a line of letters and digits that holds the list</extracomment>
        <translation>رمز &amp;مهامك:</translation>
    </message>
    <message>
        <source>Cop&amp;y Code</source>
        <extracomment>Share box: button: copies the task code</extracomment>
        <translation>&amp;انسخ الرمز</translation>
    </message>
    <message>
        <source>Lin&amp;k:</source>
        <extracomment>Share box: the label of the link that opens the page with the list</extracomment>
        <translation>رابط &amp;فتح المهام:</translation>
    </message>
    <message>
        <source>Copy &amp;Link</source>
        <extracomment>Share box: button: copies the link</extracomment>
        <translation>انسخ &amp;هذا الرابط</translation>
    </message>
    <message>
        <source>QR code of the link</source>
        <extracomment>Share box: the name of the picture of the QR code that holds the link</extracomment>
        <translation>رمز QR للرابط</translation>
    </message>
    <message>
        <source>Save &amp;Page with These Tasks</source>
        <extracomment>Share box: button: saves a copy of the page that opens straight into the list</extracomment>
        <translation>احفظ &amp;صفحة فيها هذه المهام</translation>
    </message>
    <message>
        <source>Copied.</source>
        <extracomment>Share box and the round&apos;s end: said once a text is copied</extracomment>
        <translation>تمّ النسخ.</translation>
    </message>
    <message>
        <source>Open Tasks</source>
        <extracomment>Open box: the dialog&apos;s title</extracomment>
        <translation>فتح مهام</translation>
    </message>
    <message>
        <source>Task code or &amp;link:</source>
        <extracomment>Open box: the label of the box where the learner pastes the task code or the link</extracomment>
        <translation>&amp;ضع هنا رمز المهام أو الرابط:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <extracomment>Open box: button: starts the tasks of the code</extracomment>
        <translation>&amp;ابدأ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Open box: button: closes the box, nothing changes</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>C&amp;opy Result</source>
        <extracomment>Button at the end of a teacher&apos;s list: copies the result line to send to the teacher; its access key is none of the window&apos;s (not R: Reset has it)</extracomment>
        <translatorcomment>«انسخ النتيجة» بمفتاح لاتيني بين قوسين (&amp;R)، لأن مفتاحي «انسخ» (ا) و«نتيجتك» (ن) مأخوذان في شريط التدريب، و«فقرة» غريبة على سطر واحد Kept: a key inside a word (النت&amp;يجة) cannot be underlined in joined letters; so the key is a Latin letter in brackets.</translatorcomment>
        <translation>انسخ النتيجة(&amp;R)</translation>
    </message>
    <message>
        <source>The rods are numbered 1 to 15.</source>
        <extracomment>Task editor: beside a rod that is not 1..15</extracomment>
        <translation>الأسلاك مرقّمة من 1 إلى 15.</translation>
    </message>
    <message>
        <source>Choose a number from %1 to %2.</source>
        <extracomment>Task editor: beside a number out of range: %1 the least, %2 the greatest it may be</extracomment>
        <translation>اختر عددًا من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Choose a number from 10 to 15 (A to F).</source>
        <extracomment>Task editor: beside a number out of range for the hexadecimal digits A..F</extracomment>
        <translation>اختر عددًا من 10 إلى 15 (من A إلى F).</translation>
    </message>
    <message>
        <source>A rod shows 0 to 15.</source>
        <extracomment>Task editor: beside the rods the frame sets, when a rod&apos;s number is more than 15</extracomment>
        <translation>السلك يُظهر عددًا من 0 إلى 15.</translation>
    </message>
    <message>
        <source>Rod %1 is set twice.</source>
        <extracomment>Task editor: beside the rods the frame sets: %1 a rod written twice, or also the rod the task names</extracomment>
        <translation>السلك %1 مذكور مرتين.</translation>
    </message>
    <message>
        <source>Set two rods or more to add up.</source>
        <extracomment>Task editor: beside the rods the frame sets, for a task that adds up the rods, when fewer than two are set</extracomment>
        <translation>اضبط سلكين أو أكثر للجمع.</translation>
    </message>
    <message>
        <source>A title has at most %1 characters.</source>
        <extracomment>Task editor: beside the title: %1 the most characters it may have</extracomment>
        <translation>الحد الأقصى لأحرف العنوان: %1.</translation>
    </message>
    <message>
        <source>A title is one line of text.</source>
        <extracomment>Task editor: beside the title, when it holds a line break or a sign that is not text</extracomment>
        <translation>العنوان سطر واحد من الكتابة.</translation>
    </message>
    <message>
        <source>Add a task first.</source>
        <extracomment>Task editor: Try or Share with no task in the list</extracomment>
        <translation>أضف مهمة أولًا.</translation>
    </message>
    <message>
        <source>A list has at most %1 tasks.</source>
        <extracomment>Task editor: the list is full: %1 the most tasks a list may have</extracomment>
        <translation>الحد الأقصى لمهام القائمة: %1.</translation>
    </message>
    <message>
        <source>Korvinel knows no such kind of task.</source>
        <extracomment>Open box: a task of the code names a kind of task this Korvinel does not know</extracomment>
        <translation>لا يعرف Korvinel هذا النوع من المهام.</translation>
    </message>
    <message>
        <source>Paste or type the task code, or the link that holds it.</source>
        <extracomment>Open box: nothing was pasted, or the link holds no task code</extracomment>
        <translation>الصق رمز المهام أو اكتبه، أو الصق الرابط الذي فيه الرمز.</translation>
    </message>
    <message>
        <source>This code is cut short: copy all of it.</source>
        <extracomment>Open box: the task code has fewer letters and digits than it should</extracomment>
        <translation>هذا الرمز ناقص: انسخه كله.</translation>
    </message>
    <message>
        <source>This code has a mistake: check each letter and digit.</source>
        <extracomment>Open box: the task code has a wrong letter or digit, or is no task code</extracomment>
        <translation>في هذا الرمز خطأ: دقّق في كل حرف ورقم.</translation>
    </message>
    <message>
        <source>This code was made by a newer Korvinel: update this one, or ask your teacher for the link.</source>
        <extracomment>Open box: the task code was made by a later version of Korvinel</extracomment>
        <translation>صُنع هذا الرمز بإصدار أحدث من Korvinel: حدّث هذا الإصدار، أو اطلب الرابط من معلّمك.</translation>
    </message>
    <message>
        <source>This code cannot be played. %1</source>
        <extracomment>Open box: the code&apos;s title or number of tasks cannot be used; %1 says why</extracomment>
        <translation>لا يمكن فتح مهام هذا الرمز. %1</translation>
    </message>
    <message>
        <source>Task %1 of this code cannot be played. %2</source>
        <extracomment>Open box: %1 the task of the code that is out of range; %2 says why</extracomment>
        <translation>لا يمكن فتح المهمة %1 من هذا الرمز. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>The result line of a teacher&apos;s list: %1 the list&apos;s title, before the tally</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Task %1: shown.</source>
        <extracomment>The result line: %1 a task whose answer Show me gave</extracomment>
        <translation>المهمة %1: عُرض الحلّ.</translation>
    </message>
    <message>
        <source>Task %1: numbers viewed.</source>
        <extracomment>The result line: %1 a task answered after viewing the hidden numbers under the rods</extracomment>
        <translation>المهمة %1: كُشفت الأرقام.</translation>
    </message>
    <message numerus="yes">
        <source>Task %1: %n tries.</source>
        <extracomment>The result line: %1 a task, %n the tries it took to get right</extracomment>
        <translation>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولتان.</numerusform>
            <numerusform>المهمة %1: %n محاولات.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
            <numerusform>المهمة %1: %n محاولة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The page is saved.</source>
        <extracomment>Share box: said once the page with the tasks is saved where the teacher chose</extracomment>
        <translation>حُفظت الصفحة.</translation>
    </message>
    <message>
        <source>Korvinel&apos;s page could not be read, so nothing was saved.</source>
        <extracomment>Share box: Korvinel&apos;s page, installed with the program, could not be read, or is not Korvinel&apos;s page</extracomment>
        <translation>تعذّرت قراءة صفحة Korvinel، فلم يُحفظ شيء.</translation>
    </message>
    <message>
        <source>The page could not be saved there. Choose another folder or name.</source>
        <extracomment>Share box: the page with the tasks could not be written where the teacher chose</extracomment>
        <translation>تعذّر حفظ الصفحة هناك. اختر مجلدًا آخر أو اسمًا آخر.</translation>
    </message>
    <message>
        <source>Write each rod with its number, for example: %1.</source>
        <extracomment>Task editor: beside the rods the frame sets, when they are not written each rod with its number: %1 the example, as the hint beside the field gives it</extracomment>
        <translation>اكتب كل سلك مع عدده، مثلًا: %1.</translation>
    </message>
    <message>
        <source>rod %1: %2</source>
        <extracomment>Task editor: one of the rods the frame sets, in the hint and as the editor shows it: %1 the rod, counted from the right, %2 its number; a teacher may type it so</extracomment>
        <translation>السلك %1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Task editor: between two of the rods the frame sets: %1 the rods before, %2 the next rod</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <extracomment>Task editor: the hint beside the box for the rods the frame sets: %1 the example, two rods each with its number</extracomment>
        <translation>مثلًا: %1</translation>
    </message>
    <message>
        <source>Right! Only rod %1 counts in this task.</source>
        <extracomment>Practice: the named rod %1 is right; the learner moved other rods too, which does not matter</extracomment>
        <translation>صحيح! في هذه المهمة لا يُحسب إلا السلك %1.</translation>
    </message>
    <message>
        <source>Write a number in hexadecimal</source>
        <extracomment>Task editor: a kind of task: the learner writes a number, given in base 10, in hexadecimal</extracomment>
        <translation>كتابة عدد بالنظام الست عشري</translation>
    </message>
    <message>
        <source>Level &amp;6: write in hexadecimal</source>
        <extracomment>Practice menu item: tasks that ask a number, given in base 10, in hexadecimal</extracomment>
        <translation>المستوى &amp;6: كتابة الأعداد بالنظام الست عشري</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translatorcomment>العربية تُكتب من اليمين إلى اليسار: القوائم ومربع الوداع والنصوص تتبع هذا الاتجاه، أما المعداد والأرقام فلا تنعكس</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud is on.</source>
        <extracomment>Said as read-aloud is switched on</extracomment>
        <translation>القراءة بصوت عالٍ مفعّلة.</translation>
    </message>
    <message>
        <source>Read aloud is off.</source>
        <extracomment>Said as read-aloud is switched off</extracomment>
        <translation>القراءة بصوت عالٍ متوقفة.</translation>
    </message>
    <message>
        <source>A screen reader is running, so read aloud stays off.</source>
        <extracomment>Said when read-aloud is switched on while a screen reader runs: it stays off, so that two voices never talk at once</extracomment>
        <translation>يعمل قارئ شاشة، لذلك تبقى القراءة بصوت عالٍ متوقفة.</translation>
    </message>
    <message>
        <source>This computer has no voice for %1.</source>
        <extracomment>Said when the computer has no voice for this language; %1 is the language&apos;s own name (in Persian: فارسی)</extracomment>
        <translation>لا يوجد في هذا الحاسوب صوت باللغة %1.</translation>
    </message>
    <message>
        <source>Read alo&amp;ud</source>
        <extracomment>Button and Practice menu item with a speaker&apos;s picture: the computer&apos;s voice reads each task and answer aloud; pressed while on</extracomment>
        <translation>&amp;قراءة</translation>
    </message>
    <message>
        <source>Sa&amp;y again</source>
        <extracomment>Button and Practice menu item: the computer&apos;s voice says the last sentence once more</extracomment>
        <translation>مرة &amp;ثانية</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translatorcomment>كلمة الوداع قبل أن يُغلق البرنامج</translatorcomment>
        <translation>مع السلامة!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة علوية من خرزتي هذا السلك عند العارضة. الأرقام تبقى أرقامًا 0-9</translatorcomment>
        <translation>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
            <numerusform>%n من الخرزتين العلويتين عند العارضة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translatorcomment>يقرؤه قارئ الشاشة: كم خرزة سفلية من خرزات هذا السلك الخمس عند العارضة</translatorcomment>
        <translation>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
            <numerusform>%n من 5 خرزات سفلية عند العارضة</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translatorcomment>تلميح زر الخرزة (يظهر عند وقوف الفأرة عليه)؛ %1 هو 5 أو 1، و%2 رقم السلك</translatorcomment>
        <translation>يحرّك خرزة واحدة قيمتها %1 على السلك %2 من اليمين: نحو العارضة، ثم إلى الخلف</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translatorcomment>الجملة بعد الضغط على زر خرزة: %1 جملة «كم خرزة عند العارضة»، و%2 رقم السلك، و%3 الرقم تحت السلك</translatorcomment>
        <translation>%1، السلك %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translatorcomment>ضغطة على زر خرزة في النظام الست عشري: %1 تلك الجملة، و%2 «عشري»</translatorcomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translatorcomment>يُقرأ بعد الضغط على «كشف الإجابات»</translatorcomment>
        <translation>الأرقام ظاهرة</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translatorcomment>يُقرأ بعد الضغط على «حجب الإجابات»</translatorcomment>
        <translation>الأرقام مخفية</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translatorcomment>يُقرأ بعد تبديل النظام: %1 «عشري» أو «ست عشري»، و%2 العدد في الخانة</translatorcomment>
        <translation>%1، المجموع %2</translation>
    </message>
</context>
</TS>
