#include "purchases/importanfe/ui/DadosGerais.h"

#include "purchases/entrada/ListasEntrada.h"
#include "purchases/importanfe/DadosGeraisNFe.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/Parceiros.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Each field of the dialog: its name, caption, width in characters and where its text is kept.
struct CampoDados
{
    const char *nome, *rotulo;
    int tamanho;
    QString DadosGeraisNFe::*membro;
    bool conhecimento; // in "Dados do Conhecimento"
};

const CampoDados kCampos[] = {
    {"CodTranspt", "Transportadora", 4, &DadosGeraisNFe::codTranspt, true},
    {"MostraTransportadora", "", 35, &DadosGeraisNFe::nomeTranspt, true},
    {"PlacaVeiculo", "Placa Veículo", 7, &DadosGeraisNFe::placa, true},
    {"NumeroConhec", "No. Conhec.", 7, &DadosGeraisNFe::numeroConhec, true},
    {"Especie", "Espécie", 5, &DadosGeraisNFe::especie, true},
    {"SerieFreteConhec", "Série Conh.", 2, &DadosGeraisNFe::serieFreteConhec, true},
    {"Dt_ConhecFrete", "Emiss. Conhec.", 10, &DadosGeraisNFe::dtConhecFrete, true},
    {"NOPConh", "CFOP Conh.", 4, &DadosGeraisNFe::nopConh, true},
    {"CifFob", "CIF/FOB (C/F)", 1, &DadosGeraisNFe::cifFob, true},
    {"FreteConhec", "Frete Conhec.", 12, &DadosGeraisNFe::freteConhec, true},
    {"VencFreteConh", "Venc. Frete", 10, &DadosGeraisNFe::vencFreteConh, true},
    {"BaseIcmConhec", "B. ICMS Conh.", 12, &DadosGeraisNFe::baseIcmConhec, true},
    {"AliqIcmConhec", "Alíq. ICMS Conh.", 5, &DadosGeraisNFe::aliqIcmConhec, true},
    {"IcmConhec", "ICMS Conh.", 12, &DadosGeraisNFe::icmConhec, true},
    {"SitFreteConhec", "Sit. Frete (1, 2, 3)", 1, &DadosGeraisNFe::sitFreteConhec, true},
    {"TotalNfConhec", "Total NFs Conh.", 12, &DadosGeraisNFe::totalNfConhec, true},
    {"STConhec", "Subst.Trib", 12, &DadosGeraisNFe::stConhec, false},
    {"Encargos", "Encargos", 12, &DadosGeraisNFe::encargos, false},
    {"Desconto", "Desconto", 12, &DadosGeraisNFe::desconto, false},
    {"ContaCxa", "Conta Caixa", 7, &DadosGeraisNFe::contaCxa, false},
    {"CentroCusto", "Centro Custo", 7, &DadosGeraisNFe::centroCusto, false},
    {"ObsFisc", "Obs Fiscal", 100, &DadosGeraisNFe::obsFisc, false},
};

} // namespace

TFDadosGeraisNFe::TFDadosGeraisNFe(db::Conexao &conexao, const DadosGeraisNFe &dados, const Decimal &totalNf,
                                   const QDate &emissao, QWidget *pai, bool centroCustoObrigatorio,
                                   bool contasDebCred)
    : QDialog(pai), m_conexao(conexao), m_dados(dados), m_totalNf(totalNf), m_emissao(emissao),
      m_centroCustoObrigatorio(centroCustoObrigatorio)
{
    setObjectName(QStringLiteral("DadosGeraisNFe"));
    setWindowTitle(S("Dados Gerais"));
    if (m_dados.especie.isEmpty())
        m_dados.especie = QStringLiteral("CTR");
    if (m_dados.totalNfConhec.isEmpty())
        m_dados.totalNfConhec = shell::FFormataNumero(QStringLiteral("###,##0.00"), totalNf).trimmed();
    auto *conhecimento = new QGroupBox(S("Dados do Conhecimento"), this);
    auto *adicionais = new QGroupBox(S("Dados Adicionais"), this);
    auto *fc = new QFormLayout(conhecimento);
    auto *fa = new QFormLayout(adicionais);
    for (const CampoDados &c : kCampos) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(c.nome));
        e->setMaxLength(c.tamanho);
        e->setMinimumWidth(std::min(c.tamanho, 40) * 9 + 16);
        e->setText(m_dados.*c.membro);
        m_campos.insert(QString::fromLatin1(c.nome), e);
        const QString nome = QString::fromLatin1(c.nome);
        if (nome == u"MostraTransportadora" || nome == u"IcmConhec" || nome == u"TotalNfConhec")
            e->setEnabled(false);
        if (nome == u"MostraTransportadora") {
            // Beside its code, on the carrier's row.
            continue;
        }
        QWidget *linha = e;
        if (nome == u"ContaCxa" || nome == u"CentroCusto") {
            auto *w = new QWidget(this);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(e);
            auto *lista = new QComboBox(w);
            lista->setObjectName(nome == u"ContaCxa" ? QStringLiteral("MostraContaCxa")
                                                     : QStringLiteral("MostraCentroCusto"));
            lista->setMinimumWidth(220);
            h->addWidget(lista, 1);
            (nome == u"ContaCxa" ? MostraContaCxa : MostraCentroCusto) = lista;
            ligaLista(e, lista, lista->objectName(), contasDebCred);
            linha = w;
        }
        if (nome == u"PlacaVeiculo" || nome == u"CentroCusto" || nome == u"NumeroConhec")
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            });
        if (nome == u"CodTranspt") {
            auto *w = new QWidget(this);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(e);
            BtincluiTransp = new QPushButton(QStringLiteral("+"), w);
            BtincluiTransp->setObjectName(QStringLiteral("BtincluiTransp"));
            BtincluiTransp->setToolTip(S("Inclui Transportadoras") + QStringLiteral(" (F2)"));
            // Enter walks past it (it would open the register); F2 or the mouse press it.
            BtincluiTransp->setFocusPolicy(Qt::ClickFocus);
            BtincluiTransp->setAccessibleName(S("Inclui Transportadoras"));
            BtincluiTransp->setAutoDefault(false);
            BtincluiTransp->setFixedWidth(28);
            h->addWidget(BtincluiTransp);
            linha = w;
        }
        (c.conhecimento ? fc : fa)->addRow(S(c.rotulo), linha);
    }
    // With the freight equal to its ICMS base the situation is the bill's tax situation.
    if (auto *rotulo = qobject_cast<QLabel *>(fc->labelForField(campo("SitFreteConhec")))) {
        const auto rotula = [this, rotulo] {
            const QString frete = campo("FreteConhec")->text().trimmed();
            rotulo->setText(!frete.isEmpty() && shell::FValorDigitado(frete) > Decimal(0) &&
                                    shell::FValorDigitado(frete) ==
                                        shell::FValorDigitado(campo("BaseIcmConhec")->text())
                                ? S("Sit. Tributária")
                                : S("Sit. Frete (1, 2, 3)"));
        };
        for (const char *n : {"FreteConhec", "BaseIcmConhec"})
            connect(campo(n), &QLineEdit::textChanged, rotulo, rotula);
        rotula();
    }
    if (auto *h = qobject_cast<QHBoxLayout *>(fc->itemAt(0, QFormLayout::FieldRole)->widget()->layout()))
        h->addWidget(m_campos.value(QStringLiteral("MostraTransportadora")), 1);

    BtOKImp = new QPushButton(S("&OK"), this);
    BtOKImp->setObjectName(QStringLiteral("BtOKImp"));
    BtCancelarImp = new QPushButton(S("&Cancelar"), this);
    BtCancelarImp->setObjectName(QStringLiteral("BtCancelarImp"));
    for (QPushButton *b : {BtOKImp, BtCancelarImp})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOKImp);
    botoes->addWidget(BtCancelarImp);
    auto *grupos = new QHBoxLayout;
    grupos->addWidget(conhecimento);
    grupos->addWidget(adicionais, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grupos);
    layout->addLayout(botoes);

    connect(BtOKImp, &QPushButton::clicked, this, [this] { BtOKImpClick(); });
    connect(BtCancelarImp, &QPushButton::clicked, this, &QDialog::reject);
    // The carriers' register over this dialog; the carrier registered there is then typed by its code.
    connect(BtincluiTransp, &QPushButton::clicked, this, [] {
        auto *f = new cadastros::TFCadTrans;
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowModality(Qt::ApplicationModal);
        f->show();
    });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles()
        .confere(campo("CodTranspt"), [this] { return confereTransportadora(); })
        .confere(campo("PlacaVeiculo"),
                 [this] {
                     leCampos();
                     return confere(FValidaPlaca(m_dados));
                 })
        .confere(campo("CentroCusto"),
                 [this] {
                     leCampos();
                     return confere(FValidaCentroCusto(m_conexao, m_dados, m_centroCustoObrigatorio));
                 })
        .tecla(Qt::Key_F2, BtincluiTransp)
        .executa(campo("ContaCxa"), Qt::Key_F4, [this] { MostraContaCxa->showPopup(); })
        .executa(campo("CentroCusto"), Qt::Key_F4, [this] { MostraCentroCusto->showPopup(); });
    for (const char *n : {"ContaCxa", "CentroCusto"})
        campo(n)->installEventFilter(this);
}

void TFDadosGeraisNFe::leCampos()
{
    for (const CampoDados &c : kCampos)
        m_dados.*c.membro = m_campos.value(QString::fromLatin1(c.nome))->text().trimmed().toUpper();
}

bool TFDadosGeraisNFe::confere(shell::Recusa r)
{
    for (const CampoDados &c : kCampos)
        m_campos.value(QString::fromLatin1(c.nome))->setText(m_dados.*c.membro);
    return shell::mostraRecusa(this, r);
}

bool TFDadosGeraisNFe::confereTransportadora()
{
    leCampos();
    return confere(FValidaTransportadoraNFe(m_conexao, m_dados));
}

void TFDadosGeraisNFe::ligaLista(QLineEdit *codigo, QComboBox *lista, const QString &nome, bool contasDebCred)
{
    ParametrosEntradaProdutos p;
    p.contasDebCredEntProd = contasDebCred;
    const EntradaProdutos semEntrada(shell::Sessao{}, p, QStringLiteral("3"));
    lista->addItem(QString(), QString());
    for (const ItemListaEntrada &i : FItensListaEntrada(m_conexao, semEntrada, nome))
        lista->addItem(i.descricao.trimmed(), i.codigo.trimmed());
    // Enter walks the codes; the list follows the code and a pick writes it.
    lista->setFocusPolicy(Qt::ClickFocus);
    connect(lista, &QComboBox::activated, codigo, [codigo, lista](int i) {
        if (i > 0)
            codigo->setText(lista->itemData(i).toString());
        codigo->setFocus();
    });
    connect(codigo, &QLineEdit::textChanged, lista, [lista](const QString &t) {
        const int i = t.trimmed().isEmpty() ? 0 : lista->findData(t.trimmed());
        lista->setCurrentIndex(i < 0 ? 0 : i);
    });
    lista->setCurrentIndex(std::max(0, lista->findData(codigo->text().trimmed())));
}

bool TFDadosGeraisNFe::eventFilter(QObject *objeto, QEvent *evento)
{
    // Alt+Down on a code drops its list, as F4 does.
    if (evento->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) {
            if (objeto == campo("ContaCxa")) {
                MostraContaCxa->showPopup();
                return true;
            }
            if (objeto == campo("CentroCusto")) {
                MostraCentroCusto->showPopup();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFDadosGeraisNFe::BtOKImpClick()
{
    if (!confereTransportadora())
        return;
    leCampos();
    shell::Recusa r = FValidaDadosGerais(m_dados, m_totalNf, m_emissao);
    if (!r.recusada())
        r = FValidaCentroCusto(m_conexao, m_dados, m_centroCustoObrigatorio);
    if (!r.recusada())
        r = FValidaPlaca(m_dados);
    if (!confere(std::move(r)))
        return;
    accept();
}

} // namespace compras
