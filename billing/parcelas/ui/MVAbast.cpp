#include "billing/parcelas/ui/MVAbast.h"

#include "shell/ui/TecladoDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace faturamento {

TFrmMVAbast::TFrmMVAbast(QWidget *owner, db::Conexao &conexao, const QString &empresa)
    : QDialog(owner), m_linhas(FLinhasAbastecimento(conexao, empresa))
{
    setObjectName(QStringLiteral("FrmMVAbast"));
    setWindowTitle(QStringLiteral("Seleciona Abastecimentos"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    LstAbastecimentos = new QListWidget(this);
    LstAbastecimentos->setObjectName(QStringLiteral("LstAbastecimentos"));
    // The headings over the columns of the lines' text.
    const QFontMetrics fm = LstAbastecimentos->fontMetrics();
    const int separador = fm.horizontalAdvance(QStringLiteral(" - "));
    auto *titulos = new QHBoxLayout;
    titulos->setSpacing(0);
    titulos->addSpacing(fm.horizontalAdvance(u'M') * 2 + 4);
    const struct
    {
        const char *titulo, *amostra;
    } colunas[] = {{"Data", "00/00/0000"}, {"Hora", "00:00:00"}, {"Bico", "00000"}, {"Litragem", "000,000"}};
    for (const auto &c : colunas) {
        auto *l = new QLabel(QString::fromUtf8(c.titulo), this);
        l->setFixedWidth(fm.horizontalAdvance(QString::fromLatin1(c.amostra)) + separador);
        titulos->addWidget(l);
    }
    titulos->addStretch();
    layout->addLayout(titulos);
    for (const LinhaAbastecimento &l : m_linhas) {
        auto *item = new QListWidgetItem(l.texto(), LstAbastecimentos);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    LstAbastecimentos->setMinimumSize(
        fm.horizontalAdvance(QStringLiteral("00/00/0000 - 00:00:00 - 00000 - 0000,000")) + 80,
        fm.height() * 14);
    layout->addWidget(LstAbastecimentos);
    if (LstAbastecimentos->count() > 0)
        LstAbastecimentos->setCurrentRow(0);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtGravar = new QPushButton(QStringLiteral("Gravar"), this);
    BtGravar->setObjectName(QStringLiteral("BtGravar"));
    BtGravar->setAutoDefault(false);
    botoes->addWidget(BtGravar);
    layout->addLayout(botoes);
    connect(BtGravar, &QPushButton::clicked, this, &QDialog::accept);

    // Space ticks the current line; Enter on the list goes to "Gravar".
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().tecla(Qt::Key_F10, BtGravar);
    LstAbastecimentos->setFocus();
}

std::unique_ptr<TColMvAbastecimento> TFrmMVAbast::marcados() const
{
    std::vector<bool> ticados;
    for (int i = 0; i < LstAbastecimentos->count(); ++i)
        ticados.push_back(LstAbastecimentos->item(i)->checkState() == Qt::Checked);
    return FAbastecimentosMarcados(m_linhas, ticados);
}

std::unique_ptr<TColMvAbastecimento> TFrmMVAbast::FSelecionaAbastecimentos()
{
    // Esc or the close box leaves without fills, as a cancel does.
    if (exec() != QDialog::Accepted)
        return std::make_unique<TColMvAbastecimento>();
    return marcados();
}

} // namespace faturamento
