#include "printing/ui/ConfigCampoEtiqueta.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include "shell/nucleo/Mensagens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace impressao {

namespace {
const QString kAtencao = QStringLiteral("Atenção");

void avisa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kAtencao, texto);
}
} // namespace

TFConfigCampoEtiqueta::TFConfigCampoEtiqueta(db::Conexao &conexao, const QString &codEtiq,
                                             const QString &campo, bool comCodificacao, QWidget *parent)
    : QDialog(parent), CodEtiq(codEtiq), m_conexao(conexao), m_campo(campo), m_comCodificacao(comCodificacao)
{
    setWindowTitle(QStringLiteral("Configurações do Campo ") + campo);
    auto *raiz = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    raiz->addWidget(new QLabel(campo, this));
    edRotulo = new QLineEdit(this);
    edRotulo->setMaxLength(20);
    form->addRow(QStringLiteral("Rótulo"), edRotulo);
    seTamanhoFonte = new QSpinBox(this);
    seTamanhoFonte->setRange(3, 100);
    seTamanhoFonte->setValue(10);
    form->addRow(QStringLiteral("Tamanho da Fonte"), seTamanhoFonte);
    edMascara = new QLineEdit(this);
    edMascara->setMaxLength(20);
    form->addRow(QStringLiteral("Máscara para Valores"), edMascara);
    form->addRow(QString(), new QLabel(QStringLiteral("Exemplo de mascara para CEP ##.###-###"), this));
    cbAlinhamento = new QComboBox(this);
    cbAlinhamento->addItems(
        {QStringLiteral("À Esquerda"), QStringLiteral("À Direita"), QStringLiteral("Centralizado")});
    form->addRow(QStringLiteral("Alinhamento"), cbAlinhamento);
    EspSuperior = new QDoubleSpinBox(this);
    EspSuperior->setDecimals(2);
    EspSuperior->setRange(0, 999);
    form->addRow(QStringLiteral("Espaçamento Superior"), EspSuperior);
    ckNaoQuebraLinha = new QCheckBox(QStringLiteral("Não Quebra Linha"), this);
    ckNegrito = new QCheckBox(QStringLiteral("Negrito"), this);
    ckItalico = new QCheckBox(QStringLiteral("Itálico"), this);
    form->addRow(ckNaoQuebraLinha);
    form->addRow(ckNegrito);
    form->addRow(ckItalico);
    raiz->addLayout(form);

    gbCodificacao = new QGroupBox(QStringLiteral("Codificação"), this);
    auto *g = new QGridLayout(gbCodificacao);
    for (int i = 0; i < 12; ++i) {
        CL[i] = new QLineEdit(gbCodificacao);
        CL[i]->setMaxLength(1);
        CL[i]->setObjectName(QStringLiteral("CL%1").arg(i));
        connect(CL[i], &QLineEdit::textEdited, CL[i], [e = CL[i]](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
        const QString rotulo = i < 10
                                   ? QString::number(i)
                                   : (i == 10 ? QStringLiteral("Virgula(,)") : QStringLiteral("Negativo(-)"));
        g->addWidget(new QLabel(rotulo, gbCodificacao), (i / 6) * 2, i % 6);
        g->addWidget(CL[i], (i / 6) * 2 + 1, i % 6);
    }
    auto *btConfirma = new QPushButton(QStringLiteral("Confirma Codigo"), gbCodificacao);
    auto *btLimpa = new QPushButton(QStringLiteral("Limpar"), gbCodificacao);
    g->addWidget(btConfirma, 4, 0, 1, 3);
    g->addWidget(btLimpa, 4, 3, 1, 3);
    connect(btConfirma, &QPushButton::clicked, this, [this] { btOkCodificacaoClick(); });
    connect(btLimpa, &QPushButton::clicked, this, [this] { btLimpaCodificacaoClick(); });
    raiz->addWidget(gbCodificacao);
    gbCodificacao->setVisible(comCodificacao);

    auto *botoes = new QHBoxLayout;
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    auto *btSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btSair);
    raiz->addLayout(botoes);
    connect(btOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    new shell::TecladoDialogo(this); // Esc closes without saving
    FormShow();
}

void TFConfigCampoEtiqueta::FormShow()
{
    const std::optional<TCampo> c = carregaConfigCampo(m_conexao, CodEtiq, m_campo);
    if (!c)
        return;
    edRotulo->setText(c->Rotulo);
    if (c->TamanhoFonte > 0)
        seTamanhoFonte->setValue(c->TamanhoFonte);
    edMascara->setText(c->Mascara);
    EspSuperior->setValue(c->EspSuperior);
    Codificacao = c->Codificacao;
    if (Codificacao.size() == 12)
        for (int i = 0; i < 12; ++i)
            CL[i]->setText(Codificacao.mid(i, 1));
    cbAlinhamento->setCurrentIndex(c->Alinhamento == QLatin1String("C")   ? 2
                                   : c->Alinhamento == QLatin1String("D") ? 1
                                                                          : 0);
    ckNaoQuebraLinha->setChecked(c->NaoQuebraLinha);
    ckNegrito->setChecked(c->Negrito);
    ckItalico->setChecked(c->Italico);
}

bool TFConfigCampoEtiqueta::FValidaCodificacao()
{
    std::array<QString, 12> textos;
    for (int i = 0; i < 12; ++i)
        textos[i] = CL[i]->text();
    const RecusaCodificacao r = impressao::FValidaCodificacao(textos);
    Codificacao = r.codificacao;
    return shell::mostraRecusa(this, r);
}

void TFConfigCampoEtiqueta::btOkCodificacaoClick()
{
    const QString antes = Codificacao;
    if (FValidaCodificacao()) {
        if (Codificacao != antes)
            shell::mostraMensagem(shell::TipoMensagem::Informacao, kAtencao,
                                  QStringLiteral("Codificação confirmada."));
        btOk->setFocus();
    }
}

void TFConfigCampoEtiqueta::btLimpaCodificacaoClick()
{
    for (QLineEdit *e : CL)
        e->clear();
    CL[0]->setFocus();
}

void TFConfigCampoEtiqueta::BtOkClick()
{
    if (m_comCodificacao) {
        if (!FValidaCodificacao())
            return;
    } else {
        Codificacao.clear();
    }
    TCampo c;
    c.Nome = m_campo;
    c.Mascara = edMascara->text();
    c.Alinhamento = QStringList{QStringLiteral("E"), QStringLiteral("D"), QStringLiteral("C")}.value(
        cbAlinhamento->currentIndex(), QStringLiteral("E"));
    c.TamanhoFonte = seTamanhoFonte->value();
    c.Rotulo = edRotulo->text();
    c.EspSuperior = EspSuperior->value();
    c.NaoQuebraLinha = ckNaoQuebraLinha->isChecked();
    c.Negrito = ckNegrito->isChecked();
    c.Italico = ckItalico->isChecked();
    c.Codificacao = Codificacao;
    try {
        gravaConfigCampo(m_conexao, CodEtiq, c);
    } catch (const std::exception &e) {
        avisa(QStringLiteral("Ocorreu um erro durante a gravação das configurações do campo:\r") +
              QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

// --- Layout search ---------------------------------------------------------------------------

TFPesquisaEtiquetaProduto::TFPesquisaEtiquetaProduto(db::Conexao &conexao, const QString &tabela,
                                                     QWidget *parent)
    : QDialog(parent), Tabela(tabela), m_conexao(conexao)
{
    setWindowTitle(QStringLiteral("Pesquisa de Etiquetas"));
    auto *raiz = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Nome:"), this));
    edNome = new QLineEdit(this);
    connect(edNome, &QLineEdit::textEdited, edNome, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = edNome->cursorPosition();
            edNome->setText(t.toUpper());
            edNome->setCursorPosition(pos);
        }
    });
    linha->addWidget(edNome);
    auto *btPesq = new QPushButton(QStringLiteral("&Pesquisar"), this);
    linha->addWidget(btPesq);
    raiz->addLayout(linha);
    grade = new QTableWidget(0, 2, this);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Nome")});
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->horizontalHeader()->setStretchLastSection(true);
    raiz->addWidget(grade);
    auto *botoes = new QHBoxLayout;
    auto *btConfirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    auto *btLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    auto *btSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(btConfirmar);
    botoes->addWidget(btLimpar);
    botoes->addWidget(btSair);
    raiz->addLayout(botoes);
    connect(btPesq, &QPushButton::clicked, this, [this] { pesquisar(); });
    connect(btConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(btLimpar, &QPushButton::clicked, this, [this] { limpar(); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(grade, &QTableWidget::cellDoubleClicked, this, [this] { confirmar(); });
    // In the grid Enter confirms the highlighted row; elsewhere it moves on.
    (new shell::TecladoDialogo(this))->semSetaAcima().executa(grade, Qt::Key_Return, [this] { confirmar(); });
}

void TFPesquisaEtiquetaProduto::pesquisar()
{
    const auto linhas = pesquisaEtiquetas(m_conexao, Tabela, edNome->text().trimmed());
    grade->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(linhas[std::size_t(i)].first));
        grade->setItem(i, 1, new QTableWidgetItem(linhas[std::size_t(i)].second));
    }
    if (!linhas.empty())
        grade->selectRow(0);
}

void TFPesquisaEtiquetaProduto::limpar()
{
    edNome->clear();
    grade->setRowCount(0);
    edNome->setFocus();
}

QString TFPesquisaEtiquetaProduto::codigoEscolhido() const
{
    const int r = grade->currentRow();
    return r >= 0 && r < grade->rowCount() && grade->item(r, 0) ? grade->item(r, 0)->text() : QString();
}

void TFPesquisaEtiquetaProduto::confirmar()
{
    if (!codigoEscolhido().isEmpty())
        accept();
}

} // namespace impressao
