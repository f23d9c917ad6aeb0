#include "purchases/entrada/ui/ParcelasPagar.h"

#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/PagarEntrada.h"
#include "purchases/entrada/ui/EntProd.h"
#include "registers/TitulosPagar.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Globais.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace compras {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

QString valorTexto(const Decimal &v)
{
    return shell::FFormataNumero(S("#,##0.00"), v).trimmed();
}

QString textoData(const QLineEdit *ed)
{
    const QString t = ed->text();
    return shell::FDataEmBranco(t) ? shell::kVencimentoEmBranco : t;
}

void poeData(QLineEdit *ed, const QString &texto)
{
    ed->setText(shell::FDataEmBranco(texto) ? QString() : texto);
}

} // namespace

DialogoParcelas::DialogoParcelas(QWidget *parent, int linhas, const QString &titulo) : QDialog(parent)
{
    setWindowTitle(titulo);
    setModal(true);
    vencimentos.reserve(std::size_t(linhas));
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, &DialogoParcelas::focoMudou);
}

void DialogoParcelas::montaLinhas(const QString &cabecalho, const QStringList &titulos,
                                  const QString &rotuloTotal,
                                  const std::vector<std::pair<QString, QString>> &nomes, int largura)
{
    auto *layout = new QVBoxLayout(this);
    if (!cabecalho.isEmpty())
        layout->addWidget(new QLabel(cabecalho, this));
    auto *grade = new QGridLayout;
    for (int c = 0; c < titulos.size(); ++c)
        grade->addWidget(new QLabel(titulos[c], this), 0, c + 1);
    const int larguraData = fontMetrics().horizontalAdvance(S("00/00/00000")) + 16;
    const int larguraValor = fontMetrics().horizontalAdvance(S("9.999.999.999,99")) + 16;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const int linha = int(i) + 1;
        grade->addWidget(new QLabel(S("Parcela ") + shell::FNumeroLinha(int(i)), this), linha, 0);
        auto *venc = new QLineEdit(this);
        venc->setObjectName(nomes[i].first);
        venc->setInputMask(S("99/99/9999; "));
        venc->setFixedWidth(larguraData);
        auto *valor = new QLineEdit(this);
        valor->setObjectName(nomes[i].second);
        valor->setAlignment(Qt::AlignRight);
        valor->setMaxLength(16);
        valor->setFixedWidth(larguraValor);
        grade->addWidget(venc, linha, 1);
        grade->addWidget(valor, linha, 2);
        vencimentos.push_back(venc);
        valores.push_back(valor);
        connect(valor, &QLineEdit::textChanged, this, [this] { somaMudou(); });
        if (largura > 0) {
            auto *doc = new QLineEdit(this);
            doc->setObjectName(S("DoctoFornec") + shell::FNumeroLinha(int(i)));
            doc->setMaxLength(largura);
            doc->setMinimumWidth(fontMetrics().horizontalAdvance(QString(largura, u'W')) / 2 + 16);
            grade->addWidget(doc, linha, 3);
            documentos.push_back(doc);
        }
    }
    layout->addLayout(grade);
    auto *total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(rotuloTotal, this));
    TotalParcelas = new QLineEdit(this);
    TotalParcelas->setObjectName(S("TotalParcelas"));
    TotalParcelas->setReadOnly(true);
    TotalParcelas->setFocusPolicy(Qt::NoFocus);
    TotalParcelas->setAlignment(Qt::AlignRight);
    TotalParcelas->setFixedWidth(larguraValor);
    total->addWidget(TotalParcelas);
    layout->addLayout(total);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOk = new QPushButton(S("&Ok"), this);
    BtOk->setObjectName(S("BtOk"));
    BtLimpar = new QPushButton(S("&Limpar"), this);
    BtLimpar->setObjectName(S("BtLimpar"));
    BtSair = new QPushButton(S("&Sair"), this);
    BtSair->setObjectName(S("BtSair"));
    for (QPushButton *b : {BtOk, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);

    // Date, value and document of each row in turn, then the buttons.
    QWidget *anterior = nullptr;
    for (std::size_t i = 0; i < vencimentos.size(); ++i) {
        std::vector<QWidget *> linha{vencimentos[i], valores[i]};
        if (!documentos.empty())
            linha.push_back(documentos[i]);
        for (QWidget *w : linha) {
            if (anterior)
                setTabOrder(anterior, w);
            anterior = w;
        }
    }
    for (QWidget *w :
         {static_cast<QWidget *>(BtOk), static_cast<QWidget *>(BtLimpar), static_cast<QWidget *>(BtSair)}) {
        setTabOrder(anterior, w);
        anterior = w;
    }
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    for (QLineEdit *v : valores)
        m_teclado->confere(v, [v] {
            // A typed value is shown as it will be kept.
            if (const std::optional<Decimal> d = shell::FLeNumeroDigitado(v->text(), 2);
                d && !v->text().trimmed().isEmpty())
                v->setText(valorTexto(shell::FArredonda(2, *d)));
            return true;
        });
}

void DialogoParcelas::mostraLinhas(std::span<const shell::LinhaParcela> linhas,
                                   std::span<const bool> habilitadas)
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const QSignalBlocker b(valores[i]);
        poeData(vencimentos[i], linhas[i].vencimento);
        valores[i]->setText(linhas[i].valor);
        if (!documentos.empty())
            documentos[i]->setText(linhas[i].documento);
        for (QWidget *w : {static_cast<QWidget *>(vencimentos[i]), static_cast<QWidget *>(valores[i])})
            w->setEnabled(habilitadas[i]);
        if (!documentos.empty())
            documentos[i]->setEnabled(habilitadas[i]);
    }
    somaMudou();
}

void DialogoParcelas::leLinhas(std::span<shell::LinhaParcela> linhas) const
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        linhas[i].vencimento = textoData(vencimentos[i]);
        linhas[i].valor = valores[i]->text();
        if (!documentos.empty())
            linhas[i].documento = documentos[i]->text();
    }
}

void DialogoParcelas::focoMudou(QWidget *antes, QWidget *agora)
{
    // A field entered has its text selected: typing replaces it (a blank date mask keeps the cursor at
    // its end otherwise, and the digits typed would be lost).
    if (auto *ed = qobject_cast<QLineEdit *>(agora); ed && ed->window() == this && !ed->isReadOnly())
        QTimer::singleShot(0, ed, [ed] { ed->selectAll(); });
    if (m_conferindo || !isVisible() || !antes || antes->window() != this)
        return;
    // Leaving towards "&Sair" or "&Limpar" checks nothing; neither does a box of our own taking the focus.
    if (agora == BtSair || agora == BtLimpar || (agora && agora->window() != this))
        return;
    const auto volta = [this](QWidget *w) { QTimer::singleShot(0, w, [w] { w->setFocus(); }); };
    for (std::size_t i = 0; i < vencimentos.size(); ++i) {
        if (antes == vencimentos[i] && antes->isEnabled()) {
            m_conferindo = true;
            const bool ok = saiuVencimento(int(i));
            m_conferindo = false;
            if (!ok)
                volta(antes);
            return;
        }
        if (!documentos.empty() && antes == documentos[i]) {
            m_conferindo = true;
            const bool ok = saiuDocumento(int(i));
            m_conferindo = false;
            if (!ok)
                volta(antes);
            return;
        }
    }
}

TFParcelasPagar::TFParcelasPagar(QWidget *parent, db::Conexao &conexao,
                                 std::array<ParcelaEntrada, kParcelasPagar> &parcelas,
                                 VarianteParcelasPagar variante)
    : DialogoParcelas(parent, kParcelasPagar, kTituloParcelasPagar), m_cx(conexao), m_parcelas(parcelas),
      m_modelo(variante)
{
    setObjectName(variante == VarianteParcelasPagar::Entrada ? S("FParcelasPagar") : S("FParcelasPagarNFe"));
    std::vector<std::pair<QString, QString>> nomes;
    for (int i = 0; i < kParcelasPagar; ++i)
        nomes.emplace_back(FCampoVencParc(i), FCampoVlrParc(i));
    montaLinhas(kCabecalhoParcelasPagar, {S("Vencimento"), S("Valor Parcela"), S("Docto.Fornecedor")},
                S("Total"), nomes, m_modelo.larguraDocumento());
    m_modelo.datasIguais = shell::FParametroSim(m_cx, "PARAPAG", "PERMITEPARCELASPAGARDATASIGUAIS");
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    m_teclado->esc([this] {
        le();
        if (m_modelo.FEscFecha()) {
            aplica();
            reject();
        }
    });
    carrega();
}

void TFParcelasPagar::carrega()
{
    m_modelo.carrega(m_parcelas);
    aplica();
}

void TFParcelasPagar::aplica()
{
    mostraLinhas(m_modelo.linhas, m_modelo.habilitada);
}

void TFParcelasPagar::le()
{
    leLinhas(m_modelo.linhas);
}

void TFParcelasPagar::somaMudou()
{
    le();
    TotalParcelas->setText(valorTexto(m_modelo.soma()));
}

bool TFParcelasPagar::saiuVencimento(int i)
{
    le();
    const ModeloParcelasPagar::SaidaData s =
        m_modelo.FSaidaVencimento(i, QDate::currentDate(), shell::sessaoAtual().AnoBase);
    aplica();
    shell::mostraRecusa(this, s.recusa);
    return s.passou && s.recusa.aceita();
}

bool TFParcelasPagar::saiuDocumento(int i)
{
    le();
    const shell::Recusa r = m_modelo.FValidaDocumento(i);
    aplica();
    return shell::mostraRecusa(this, r);
}

bool TFParcelasPagar::BtOkClick()
{
    le();
    QStringList existentes;
    if (m_modelo.variante == VarianteParcelasPagar::Entrada) {
        QStringList docs;
        for (const shell::LinhaParcela &l : m_modelo.linhas)
            if (!l.documento.trimmed().isEmpty())
                docs << l.documento.trimmed();
        existentes = cadastros::FTitulosPagarExistentes(m_cx, shell::sessaoAtual().CodEmpresaAtual, S("NF"),
                                                        m_codFornec, docs);
    }
    m_respostas = {};
    const shell::Recusa r = shell::respondendo(m_respostas, [&] {
        try {
            return m_modelo.BtOkClick(existentes, m_respostas, m_parcelas);
        } catch (const shell::ErroPergunta &p) {
            return shell::Recusa::perguntando(p.texto());
        }
    });
    aplica();
    if (m_modelo.vencimentoPedido && m_entrada)
        m_entrada->PCamposLimpa(FParteDoCodigo(S("0")));
    if (!shell::mostraRecusa(this, r))
        return false;
    accept();
    return true;
}

void TFParcelasPagar::BtLimparClick()
{
    if (m_entrada)
        m_entrada->PCamposLimpa(FParteDoCodigo(S("0")));
    m_modelo.PCamposLimpa();
    m_modelo.PCamposNaoEnabled(1);
    aplica();
    vencimentos[0]->setFocus();
}

TFParcelasPagarNFe::TFParcelasPagarNFe(QWidget *parent, db::Conexao &conexao,
                                       std::array<ParcelaEntrada, kParcelasPagar> &parcelas,
                                       const QDate &dataReferencia)
    : TFParcelasPagar(parent, conexao, parcelas, VarianteParcelasPagar::ImportacaoNFe)
{
    modelo().referencia = dataReferencia;
}

TFParcFrete::TFParcFrete(QWidget *parent, std::array<ParcelaEntrada, kParcelasFrete> &parcelas)
    : DialogoParcelas(parent, kParcelasFrete, kTituloParcelasFrete), m_parcelas(parcelas)
{
    setObjectName(S("FParcFrete"));
    std::vector<std::pair<QString, QString>> nomes;
    for (int i = 0; i < kParcelasFrete; ++i)
        nomes.emplace_back(FCampoVencimentoFrete(i), FCampoValorFrete(i));
    montaLinhas({}, {S("Vencimento"), S("Valor(R$)")}, S("Total frete "), nomes, 0);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtLimpar, &QPushButton::clicked, this, [this] { BtLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] {
        BtLimparClick();
        reject();
    });
    m_teclado->esc([this] {
        le();
        if (m_modelo.FEscFecha())
            reject();
        else {
            aplica();
            vencimentos[0]->setFocus();
        }
    });
    carrega();
}

void TFParcFrete::carrega()
{
    m_modelo.carrega(m_parcelas);
    aplica();
}

void TFParcFrete::aplica()
{
    mostraLinhas(m_modelo.linhas, m_modelo.habilitada);
}

void TFParcFrete::le()
{
    leLinhas(m_modelo.linhas);
}

void TFParcFrete::somaMudou()
{
    le();
    TotalParcelas->setText(valorTexto(m_modelo.soma()));
}

bool TFParcFrete::saiuVencimento(int i)
{
    le();
    const shell::Recusa r = m_modelo.FSaidaVencimento(i, QDate::currentDate(), shell::sessaoAtual().AnoBase);
    aplica();
    return shell::mostraRecusa(this, r);
}

bool TFParcFrete::BtOkClick()
{
    le();
    const shell::Recusa r = m_modelo.BtOkClick(m_parcelas);
    aplica();
    if (!shell::mostraRecusa(this, r))
        return false;
    m_modelo.BtLimparClick();
    accept();
    return true;
}

void TFParcFrete::BtLimparClick()
{
    m_modelo.BtLimparClick();
    aplica();
    vencimentos[0]->setFocus();
}

void PAbreParcelasPagar(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    db::Conexao &cx = form.conexao();
    const bool coluna = shell::FExisteCampo(cx, S("PARAPAG"), S("PERMITEPARCELASPAGARDATASIGUAIS"));
    if (const shell::Recusa r = FPodeAbrirParcelas(e, coluna)) {
        shell::mostraRecusa(&form, r);
        return;
    }
    AtualizaVencParc(cx, e);
    TFParcelasPagar d(&form, cx, e.parcelas);
    ModeloParcelasPagar &m = d.modelo();
    m.pelaEntrada = FLeParaNF(cx, S("GERARPAGARDTENTRADA")).value_or(QString()) == u"S";
    if (!shell::FDataEmBranco(e.texto(S("Dt_Emissao"))))
        m.referencia = shell::FDataDoTexto(e.texto(m.pelaEntrada ? S("Dt_Entrada") : S("Dt_Emissao")));
    m.alvo = shell::FArredonda(2, shell::FValorDigitado(e.texto(S("TotalNf")), 2) -
                                      shell::FValorDigitado(e.texto(S("DescBoleta")), 2));
    d.defineFornecedor(FCodigoPreenchido(e.texto(S("CodFornec")), 6));
    d.defineEntrada(&e);
    d.exec();
    e.foco = FFocoAposParcelas(e);
    form.aplica();
    form.activateWindow();
}

void PAbreParcelasFrete(TFEntProd &form)
{
    EntradaProdutos &e = form.entrada();
    std::array<ParcelaEntrada, kParcelasFrete> parcelas = e.parcelasFrete;
    TFParcFrete d(&form, parcelas);
    d.modelo().emissao = shell::FDataDoTexto(e.texto(S("Dt_Emissao")));
    if (d.exec() == QDialog::Accepted)
        PAplicaParcelasFrete(e, parcelas);
    form.aplica();
    form.activateWindow();
}

} // namespace compras
