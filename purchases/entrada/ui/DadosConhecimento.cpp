#include "purchases/entrada/ui/DadosConhecimento.h"

#include "purchases/entrada/ConhecimentoFrete.h"
#include "purchases/entrada/ListasEntrada.h"
#include "purchases/entrada/ui/ListasTela.h"
#include "shell/financeiro/ContaCaixa.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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

const ListaConhecimentoOC *listaDe(const QString &nome)
{
    for (const ListaConhecimentoOC &l : listasConhecimentoOC())
        if (l.lista == nome)
            return &l;
    return nullptr;
}

const ListaConhecimentoOC *listaDoCampo(const QString &campo)
{
    for (const ListaConhecimentoOC &l : listasConhecimentoOC())
        if (l.campo == campo)
            return &l;
    return nullptr;
}

struct CampoPainel
{
    const char *nome, *rotulo;
    int largura; // characters shown
    int maximo;  // 0: free
};

} // namespace

TFDadosConhecimento::TFDadosConhecimento(QWidget *parent, db::Conexao &conexao, const EntradaProdutos &e,
                                         PainelConhecimentoOC &painel)
    : QDialog(parent), m_cx(conexao), m_e(e), m_painel(painel)
{
    setObjectName(S("FConhecOC"));
    setWindowTitle(kTituloDadosConhecimento);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *grupo = new QGroupBox(S("Conhecimento de Frete"), this);
    grupo->setObjectName(S("PDadosConhec"));
    auto *g = new QGridLayout(grupo);
    // Two columns of fields, in the order Enter walks them.
    const CampoPainel campos[] = {
        {"CodTransptOC", "Transportadora", 6, 4},
        {"MostraTransportadoraOc", "", 30, 0},
        {"PlacaVeiculoOc", "Placa Veículo", 9, 7},
        {"NumeroConhecOC", "No. Conhec.", 9, 7},
        {"EspecieOC", "Espécie", 6, 5},
        {"SerieFreteConhecOC", "Série Conh.", 4, 2},
        {"NOPConhOC", "CFOP Conh.", 6, 4},
        {"CifFobOC", "CIF/FOB", 3, 1},
        {"MostraTipoFreteOC", "", 6, 0},
        {"VencFreteConhOC", "Venc. Frete", 11, 10},
        {"FreteConhecOC", "Frete Conhec.", 12, 0},
        {"BaseIcmConhecOC", "B. ICMS Conh.", 12, 0},
        {"AliqIcmConhecOC", "Alíq. ICMS", 7, 5},
        {"IcmConhecOC", "ICMS Conh.", 12, 0},
        {"SitFreteConhecOC", "Sit.Tributária", 3, 1},
        {"MostraSitFreteOc", "", 10, 0},
        {"TotalNfConhecOC", "Total NFs Conh.", 12, 0},
        {"STConhec", "Subst.Trib", 12, 0},
        {"EncargosOC", "Encargos", 12, 0},
        {"DescontoOC", "Desconto", 12, 0},
        {"ContaCxaOC", "Conta Caixa", 10, 9},
        {"MostraContaCxaOC", "", 30, 0},
        {"CentroCustoOC", "Centro Custo", 9, 7},
        {"MostraCentroCustoOC", "", 30, 0},
        {"ObsFiscOC", "Obs Fiscal", 30, 0},
    };
    int linha = -1;
    QWidget *anterior = nullptr;
    for (const CampoPainel &c : campos) {
        if (listaDe(S(c.nome))) {
            // A list sits beside its code field.
            QComboBox *lista = criaListaEntrada(S(c.nome));
            lista->setParent(grupo);
            lista->setMinimumContentsLength(c.largura);
            m_listas.insert(S(c.nome), lista);
            g->addWidget(lista, linha, 2);
            continue;
        }
        // The due date is typed as digits into the "dd/mm/yyyy" mask.
        auto *ed =
            QLatin1String(c.nome) == "VencFreteConhOC" ? new shell::EditorData(grupo) : new QLineEdit(grupo);
        ed->setObjectName(S(c.nome));
        ed->setMinimumWidth(ed->fontMetrics().horizontalAdvance(QString(c.largura, u'0')) + 12);
        if (c.maximo > 0)
            ed->setMaxLength(c.maximo);
        const bool soLeitura =
            QString::fromLatin1(c.nome).startsWith(u"Mostra") || QLatin1String(c.nome) == "IcmConhecOC";
        ed->setReadOnly(soLeitura);
        if (soLeitura)
            ed->setFocusPolicy(Qt::NoFocus);
        m_campos.insert(S(c.nome), ed);
        // A field without a caption (a description) sits beside the one before it.
        if (*c.rotulo) {
            auto *rot = new QLabel(S(c.rotulo), grupo);
            if (QLatin1String(c.nome) == "SitFreteConhecOC")
                rot->setObjectName(S("LbSTConhecOc"));
            g->addWidget(rot, ++linha, 0);
            g->addWidget(ed, linha, 1);
        } else {
            g->addWidget(ed, linha, 2);
        }
        if (!soLeitura) {
            if (anterior)
                setTabOrder(anterior, ed);
            anterior = ed;
        }
    }
    g->setColumnStretch(2, 1);
    layout->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOKImpOC = new QPushButton(S("&OK"), this);
    BtOKImpOC->setObjectName(S("BtOKImpOC"));
    BtCancelarImpOC = new QPushButton(S("&Cancelar"), this);
    BtCancelarImpOC->setObjectName(S("BtCancelarImpOC"));
    for (QPushButton *b : {BtOKImpOC, BtCancelarImpOC}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    setTabOrder(anterior, BtOKImpOC);
    setTabOrder(BtOKImpOC, BtCancelarImpOC);
    connect(BtOKImpOC, &QPushButton::clicked, this, [this] { BtOKImpOCClick(); });
    connect(BtCancelarImpOC, &QPushButton::clicked, this, &QDialog::reject);

    for (const ListaConhecimentoOC &l : listasConhecimentoOC()) {
        QComboBox *lista = m_listas.value(l.lista);
        QLineEdit *codigo = m_campos.value(l.campo);
        if (!lista || !codigo)
            continue;
        ligaLista(
            lista, codigo, FItensListaEntrada(m_cx, m_e, l.listaEntrada),
            [this, l](const ItemListaEntrada &i) {
                m_painel.defineTexto(l.campo, i.codigo);
                m_painel.defineTexto(l.lista, i.descricao);
            },
            true);
    }

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QString nome = it.key();
        if (it.value()->isReadOnly())
            continue;
        m_teclado->confere(it.value(), [this, nome] { return checa(nome); });
    }
    aplica();
}

void TFDadosConhecimento::le()
{
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it)
        if (!it.value()->isReadOnly())
            m_painel.defineTexto(it.key(), shell::textoDigitado(it.value()));
}

void TFDadosConhecimento::aplica()
{
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const CampoEntrada &c = m_painel.campo(it.key());
        if (shell::textoDigitado(it.value()) != c.texto)
            it.value()->setText(c.texto);
        it.value()->setEnabled(c.habilitado);
    }
    for (const ListaConhecimentoOC &l : listasConhecimentoOC()) {
        QComboBox *lista = m_listas.value(l.lista);
        if (!lista)
            continue;
        const QString codigo = m_painel.texto(l.campo);
        // "Tributado" is no row of the tax situation's list: the list shows it as its text.
        const QString semLinha = l.lista == QLatin1String("MostraSitFreteOc") && codigo == u"1"
                                     ? m_painel.texto(l.lista)
                                     : QString();
        posicionaLista(lista,
                       l.campo == QLatin1String("ContaCxaOC") ? shell::FContaCaixaDigitada(codigo) : codigo,
                       semLinha);
        lista->setEnabled(m_painel.campo(l.lista).habilitado && m_painel.campo(l.campo).habilitado);
    }
    if (auto *rot = findChild<QLabel *>(S("LbSTConhecOc")))
        rot->setText(m_painel.texto(S("LbSTConhecOc")));
}

bool TFDadosConhecimento::checa(const QString &nome)
{
    le();
    shell::Recusa r;
    const auto eh = [&](const char *n) { return nome == QLatin1String(n); };
    if (eh("CodTransptOC"))
        r = CodTransptOcExit2(m_cx, m_painel);
    else if (eh("CifFobOC"))
        r = CifFobOCExit2(m_painel);
    else if (eh("FreteConhecOC")) {
        r = FreteConhecOCExit2(m_painel);
        FreteConhecOCChange(m_painel);
    } else if (eh("NOPConhOC"))
        r = NOPConhOcExit2(m_cx, m_painel);
    else if (eh("BaseIcmConhecOC")) {
        r = BaseIcmConhecOCExit2(m_painel);
        FreteConhecOCChange(m_painel);
    } else if (eh("AliqIcmConhecOC"))
        r = AliqIcmConhecOCExit2(m_painel);
    else if (eh("SitFreteConhecOC"))
        r = SitFreteConhecOCExit2(m_painel, false);
    else if (eh("TotalNfConhecOC"))
        r = TotalNfConhecOCExit2(m_painel, m_e);
    else if (eh("STConhec"))
        r = STConhecExit2(m_painel);
    else if (eh("EncargosOC"))
        r = EncargosOCExit2(m_painel, m_e);
    else if (eh("DescontoOC"))
        r = DescontoOCExit2(m_painel, m_e);
    else if (eh("NumeroConhecOC")) {
        r = NumeroConhecOCExit(m_painel);
        if (!r && !m_painel.texto(nome).isEmpty())
            r = NumeroConhecOCExit2(m_cx, m_painel, m_e, false);
        if (r.silenciosa) {
            aplica();
            campo("STConhec")->setFocus();
            return false;
        }
    } else if (eh("VencFreteConhOC"))
        r = VencFreteConhOCExit2(m_painel, m_e, QDate::currentDate());
    else if (eh("ContaCxaOC")) {
        QString conta = m_painel.texto(nome);
        r = FValidaContaCxaOC(m_cx, m_e, conta, m_painel.campo(nome).habilitado);
        m_painel.defineTexto(nome, conta);
    } else if (eh("CentroCustoOC"))
        r = CentroCustoOCExit2(m_cx, m_painel);
    else if (eh("PlacaVeiculoOc"))
        r = PlacaVeiculoOcExit2(m_painel);
    aplica();
    if (!shell::mostraRecusa(this, r))
        return false;
    return !abreListaDoCodigoVazio(nome);
}

bool TFDadosConhecimento::abreListaDoCodigoVazio(const QString &campo)
{
    const ListaConhecimentoOC *l = listaDoCampo(campo);
    if (!l || !m_painel.campo(campo).habilitado)
        return false;
    const QString codigo = m_painel.texto(campo);
    if (!(campo == QLatin1String("ContaCxaOC") ? shell::FContaCaixaDigitada(codigo) : codigo).isEmpty())
        return false;
    QComboBox *lista = m_listas.value(l->lista);
    if (!lista)
        return false;
    lista->setCurrentIndex(-1);
    return FAbreLista(lista);
}

bool TFDadosConhecimento::BtOKImpOCClick()
{
    le();
    const shell::Recusa r = compras::BtOKImpOCClick(m_cx, m_painel, m_e, QDate::currentDate());
    aplica();
    if (!shell::mostraRecusa(this, r))
        return false;
    accept();
    return true;
}

} // namespace compras
