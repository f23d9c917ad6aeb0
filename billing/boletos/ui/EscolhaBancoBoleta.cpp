#include "billing/boletos/ui/EscolhaBancoBoleta.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace boletos {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

void enche(QComboBox *combo, const QStringList &itens)
{
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(itens.isEmpty() ? -1 : 0);
}

} // namespace

TfEscolhaBancoBoleta::TfEscolhaBancoBoleta(db::Conexao &conexao, const QString &codEmpresa, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_empresa(codEmpresa)
{
    setObjectName(S("fEscolhaBancoBoleta"));
    setWindowTitle(S("Emissão de Boleta"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    const auto combo = [this](const char *nome) {
        auto *c = new QComboBox(this);
        c->setObjectName(S(nome));
        c->setMinimumWidth(220);
        return c;
    };
    DbBancos = combo("DbBancos");
    DbAgencia = combo("DbAgencia");
    DbConta = combo("DbConta");
    edCarteira = new QLineEdit(this);
    edCarteira->setObjectName(S("edCarteira"));
    edCarteira->setMaxLength(3);
    edCarteira->setMaximumWidth(80);
    edCarteira->installEventFilter(this);
    edVarCarteira = new QLineEdit(this);
    edVarCarteira->setObjectName(S("edVarCarteira"));
    edVarCarteira->setReadOnly(true);
    edVarCarteira->setEnabled(false);
    edVarCarteira->setFocusPolicy(Qt::NoFocus);
    edVarCarteira->setMaximumWidth(80);
    const auto rotulo = [this](const char *texto, QWidget *buddy) {
        auto *l = new QLabel(S(texto), this);
        l->setBuddy(buddy);
        return l;
    };
    campos->addRow(rotulo("&Banco:", DbBancos), DbBancos);
    campos->addRow(rotulo("A&gência:", DbAgencia), DbAgencia);
    campos->addRow(rotulo("C&onta:", DbConta), DbConta);
    campos->addRow(rotulo("Ca&rteira", edCarteira), edCarteira);
    campos->addRow(rotulo("Variação Carteira", edVarCarteira), edVarCarteira);
    layout->addLayout(campos);
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    BtLista = new QPushButton(S("&Imprimir"), this);
    BtLista->setObjectName(S("BtLista"));
    BtLista->setToolTip(S("F6 Imprimir"));
    BtCancelar = new QPushButton(S("&Cancelar "), this);
    BtCancelar->setObjectName(S("BtCancelar"));
    BtCancelar->setToolTip(S("Cancelar Todo o PDV"));
    for (QPushButton *b : {BtLista, BtCancelar}) {
        b->setAutoDefault(false);
        linha->addWidget(b);
    }
    layout->addLayout(linha);
    setTabOrder(DbBancos, DbAgencia);
    setTabOrder(DbAgencia, DbConta);
    setTabOrder(DbConta, edCarteira);
    setTabOrder(edCarteira, BtLista);
    setTabOrder(BtLista, BtCancelar);

    connect(BtLista, &QPushButton::clicked, this, [this] { BtListaClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(DbBancos, &QComboBox::currentIndexChanged, this, [this] { dsBancosDataChange(); });
    connect(DbAgencia, &QComboBox::currentIndexChanged, this, [this] { dsAgenciaDataChange(); });
    connect(DbConta, &QComboBox::currentIndexChanged, this, [this] { DscontaDataChange(); });

    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles().tecla(Qt::Key_F6, BtLista).esc([this] { reject(); });
    for (QComboBox *c : {DbBancos, DbAgencia, DbConta}) {
        // the up arrow on a closed list goes back, leaving its row as it is
        m_teclado->tecla(c, Qt::Key_Up, [this] {
            shell::TecladoDialogo::moveFoco(this, false);
            return true;
        });
        // reached with Enter, a list of several rows drops down
        m_teclado->chegada(c, [c] {
            if (c->count() > 1)
                c->showPopup();
        });
    }
    m_teclado->confere(edCarteira, [this] { return FValidaCarteira(); });
}

bool TfEscolhaBancoBoleta::eventFilter(QObject *objeto, QEvent *evento)
{
    // Digits only; Backspace too is discarded, Delete still removes.
    if (objeto == edCarteira && evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Backspace)
            return true;
        const QString texto = k->text();
        if (!texto.isEmpty() && texto[0].isPrint() && !FAceitaTeclaCarteira(texto[0]))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TfEscolhaBancoBoleta::prepara(int modo)
{
    m_modo = modo;
    m_escolhido = {};
    m_escolhido.Modelo = -1;
    m_padrao = FPadraoBanco(m_conexao);
    edCarteira->setText(m_padrao.Carteira);
    const bool achou = modo == 1
                           ? FAbreCadBolC(m_conexao, m_padrao.CodBanco).has_value()
                           : FAbreParamRem(m_conexao, m_empresa, {m_padrao.CodBanco, {}, {}, {}}).has_value();
    if (!achou) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, S("Informação"),
                              FMsgSemParametrosBanco(modo, m_padrao.CodBanco));
        return false;
    }
    m_carregando = true;
    enche(DbBancos, FBancosBoleta(m_conexao, m_empresa, modo));
    m_carregando = false;
    const int i = DbBancos->findText(m_padrao.CodBanco);
    DbBancos->setCurrentIndex(-1);
    DbBancos->setCurrentIndex(i >= 0 ? i : (DbBancos->count() > 0 ? 0 : -1));
    return true;
}

void TfEscolhaBancoBoleta::dsBancosDataChange()
{
    if (m_carregando)
        return;
    enche(DbAgencia, FAgenciasBanco(m_conexao, m_empresa, DbBancos->currentText()));
    if (DbAgencia->count() == 0)
        dsAgenciaDataChange();
}

void TfEscolhaBancoBoleta::dsAgenciaDataChange()
{
    enche(DbConta,
          DbAgencia->currentIndex() < 0
              ? QStringList()
              : FContasAgencia(m_conexao, m_empresa, DbBancos->currentText(), DbAgencia->currentText()));
    if (DbConta->count() == 0)
        DscontaDataChange();
}

void TfEscolhaBancoBoleta::DscontaDataChange()
{
    abre(atuais());
    edVarCarteira->setText(m_escolhido.VariacaoCarteira);
}

TDadosBanco TfEscolhaBancoBoleta::atuais() const
{
    return {DbBancos->currentText(), edCarteira->text(), DbAgencia->currentText(), DbConta->currentText()};
}

bool TfEscolhaBancoBoleta::abre(const TDadosBanco &dados)
{
    const std::optional<ParametroBanco> p =
        m_modo == 1 ? FAbreCadBolC(m_conexao, dados.CodBanco) : FAbreParamRem(m_conexao, m_empresa, dados);
    m_escolhido = p.value_or(ParametroBanco{});
    return p.has_value();
}

bool TfEscolhaBancoBoleta::FValidaCarteira()
{
    const shell::Recusa r = boletos::FValidaCarteira(m_conexao, edCarteira->text());
    return shell::mostraRecusa(this, r);
}

void TfEscolhaBancoBoleta::BtListaClick()
{
    if (!FValidaCarteira())
        return;
    if (abre(atuais())) {
        accept();
        return;
    }
    shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), kMsgBancoInvalido);
    DbBancos->setFocus();
}

bool TfEscolhaBancoBoleta::FEscolheBanco(QString &CodBanco, QString &Agencia, int Modo, int &Modelo,
                                         QString &Carteira, QString &NoConvenio, QString &VariacaoCarteira,
                                         QString &Conta)
{
    if (!prepara(Modo))
        return false;
    DbBancos->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    CodBanco = m_escolhido.CodBanco;
    Agencia = m_escolhido.Agencia;
    Conta = m_escolhido.Conta;
    VariacaoCarteira = m_escolhido.VariacaoCarteira;
    NoConvenio = m_escolhido.NoConvenio;
    Modelo = m_escolhido.Modelo;
    Carteira = edCarteira->text().trimmed();
    return true;
}

} // namespace boletos
