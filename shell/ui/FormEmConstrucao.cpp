#include "FormEmConstrucao.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace shell {

FormEmConstrucao::FormEmConstrucao(const QString &nomeForm, const QString &titulo, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nomeForm);
    setWindowTitle(QString(titulo).remove(QLatin1Char('&')));
    auto *layout = new QVBoxLayout(this);
    auto *aviso = new QLabel(QStringLiteral("Em construção"), this);
    aviso->setObjectName(QStringLiteral("LbEmConstrucao"));
    aviso->setAlignment(Qt::AlignCenter);
    QFont f = aviso->font();
    f.setPointSize(f.pointSize() + 6);
    f.setBold(true);
    aviso->setFont(f);
    layout->addWidget(aviso);
    auto *fechar = new QPushButton(QStringLiteral("F12 &Encerrar"), this);
    fechar->setObjectName(QStringLiteral("BtEncerrar"));
    fechar->setShortcut(QKeySequence(Qt::Key_F12));
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // Esc leaves it as it leaves the forms it stands for.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
    setFocusProxy(fechar);
    layout->addWidget(fechar, 0, Qt::AlignRight);
    resize(360, 160);
}

} // namespace shell
