#include "Parceiros.h"

#include "registers/ui/ControlesCadastro.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace cadastros {

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

} // namespace

TFCadTrans::TFCadTrans(QWidget *parent) : TFrmCadastroBasico(&descricaoTransportadoras(), parent)
{
    // A new carrier's address comes from its CEP.
    if (auto *cep = qobject_cast<QLineEdit *>(editor(QStringLiteral("CEP"))))
        connect(cep, &QLineEdit::editingFinished, this, [this, cep] {
            if (Modo() != shell::ModoTela::Inclusao || !cep->isEnabled() || !CnCorvane())
                return;
            RegistroParceiro r = registroNaTela();
            const QString erro = FPreencheCepTransportadora(*CnCorvane(), r);
            if (!erro.isEmpty()) {
                aviso(erro);
                cep->clear();
                cep->setFocus();
                return;
            }
            for (const char *campo : {"ENDERECO", "BAIRRO", "ESTADO", "CODCIDADE"})
                shell::defineValorBanco(editor(QLatin1String(campo)), r[QLatin1String(campo)]);
        });
    // The carrier's supplier record may be registered from here.
    BtCadFornecedor = new QPushButton(QStringLiteral("Cadastro de Fornecedores"), areaCampos());
    if (areaCampos()->layout())
        areaCampos()->layout()->addWidget(BtCadFornecedor);
    connect(BtCadFornecedor, &QPushButton::clicked, this, [] {
        if (abreCadastroFornecedores())
            abreCadastroFornecedores()();
    });
    // The carrier's supplier record: searched for when left empty with Enter, checked otherwise.
    if (auto *fornec = qobject_cast<QLineEdit *>(editor(QStringLiteral("CODEMFORNECE"))))
        connect(fornec, &QLineEdit::returnPressed, this, [this, fornec] {
            db::Conexao *c = CnCorvane();
            if (!c || !fornec->isEnabled())
                return;
            if (fornec->text().trimmed().isEmpty()) {
                const auto fornecedor = TFPesqFornece::FEscolhe(nullptr, c);
                fornec->setText(fornecedor ? fornecedor->codigo : QString());
                return;
            }
            QString codigo = fornec->text(), nome, mensagem;
            const bool achou = FValidaFornecedor(*c, codigo, nome, mensagem);
            fornec->setText(codigo);
            if (!achou) {
                aviso(mensagem);
                fornec->clear();
                fornec->setFocus();
            }
        });
}

std::function<void()> &abreCadastroFornecedores()
{
    static std::function<void()> abre;
    return abre;
}

TFCdClCli::TFCdClCli(QWidget *parent) : TFrmCadastroBasico(&descricaoClassesCliente(), parent) {}

TFCdPracTr::TFCdPracTr(QWidget *parent) : TFrmCadastroBasico(&descricaoPracas(), parent) {}

bool TFCdPracTr::FLocalizaChave()
{
    const bool achou = TFrmCadastroBasico::FLocalizaChave();
    if (Modo() != shell::ModoTela::Inclusao)
        return achou;
    // An existing code takes a further city: its description comes with it.
    if (achou)
        PMostraDados();
    if (QWidget *cidade = editor(QStringLiteral("CODCIDADE")))
        shell::defineValorBanco(cidade, db::Nulo);
    return false;
}

void TFCdPracTr::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    m_cidadeMostrada = db::paraTexto(shell::valorBanco(editor(QStringLiteral("CODCIDADE")))).trimmed();
}

void TFCdPracTr::PGravaDados()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    const RegistroParceiro r = registroNaTela();
    auto texto = [&](const char *campo) { return db::paraTexto(r.at(QLatin1String(campo))).trimmed(); };
    QString descricao = texto("DESCRICAO");
    const bool integracao = shell::globais().UsarIntegracao;
    if (Modo() == shell::ModoTela::Inclusao) {
        // Every row of a work area carries the same description.
        const auto existente =
            c->consultar(QStringLiteral("SELECT FIRST 1 DESCRICAO FROM PRACTRA WHERE CODPRACA = :PCODPRACA"),
                         {{QStringLiteral("PCODPRACA"), texto("CODPRACA")}});
        if (!existente.vazio())
            descricao = existente.primeira().texto(u"DESCRICAO").trimmed();
        const QString erro =
            FIncluiCidadePraca(*c, texto("CODPRACA"), descricao, texto("CODCIDADE"), integracao);
        if (!erro.isEmpty())
            throw shell::ErroNegocio(erro);
    } else if (Modo() == shell::ModoTela::Alteracao) {
        PAlteraCidadePraca(*c, texto("CODPRACA"), m_cidadeMostrada, descricao, texto("CODCIDADE"),
                           integracao);
    }
}

void TFCdPracTr::PExcluiRegistroAtual()
{
    if (db::Conexao *c = CnCorvane())
        PExcluiPraca(*c, db::paraTexto(shell::valorBanco(CampoChave())).trimmed(),
                     shell::globais().UsarIntegracao);
}

TCadCid::TCadCid(QWidget *parent) : TFrmCadastroBasico(&descricaoCidades(), parent) {}

TCdSegm::TCdSegm(QWidget *parent) : TFrmCadastroBasico(&descricaoSegmentos(), parent) {}

TCadTipFor::TCadTipFor(QWidget *parent) : TFrmCadastroBasico(&descricaoTiposFornecedor(), parent) {}

TCadCtCtb::TCadCtCtb(QWidget *parent) : TFrmCadastroBasico(&descricaoContasContabeis(), parent) {}

TCadPContas::TCadPContas(QWidget *parent) : TFrmCadastroBasico(&descricaoContasCaixa(), parent) {}

} // namespace cadastros
