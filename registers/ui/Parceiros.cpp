#include "Parceiros.h"

#include "registers/ui/ControlesCadastro.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/Editores.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace cadastros {

QPointer<TFCadTrans> FCadTrans;
QPointer<TFCdClCli> FCdClCli;
QPointer<TFCdPracTr> FCdPracTr;
QPointer<TCadCid> CadCid;
QPointer<TCdSegm> CdSegm;
QPointer<TCadTipFor> CadTipFor;
QPointer<TCadCtCtb> CadCtCtb;
QPointer<TCadPContas> CadPContas;

namespace {

void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

// Only digits can be typed into an integer code.
void somenteDigitos(QWidget *chave, int largura)
{
    if (auto *e = qobject_cast<QLineEdit *>(chave))
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(largura)), e));
}

} // namespace

TCadastroParceiro::TCadastroParceiro(const shell::DescricaoCadastro &descricao, QWidget *parent)
    : TFrmCadastroBasico(&descricao, parent)
{
    // Names, addresses and codes are kept in capitals; e-mail and home page as typed.
    for (const shell::CampoCadastro &c : descricao.campos) {
        auto *e = qobject_cast<QLineEdit *>(editor(c.campo));
        if (!e || c.tipo != shell::TipoCampo::Texto || c.campo == QLatin1String("EMAIL") ||
            c.campo == QLatin1String("HOMEPAGE"))
            continue;
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t == t.toUpper())
                return;
            const int cursor = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(cursor);
        });
    }
    // After the base's own handlers: the machine has entered the mode already.
    for (shell::Botao b : {shell::Botao::Incluir, shell::Botao::Ok})
        connect(botao(b), &QPushButton::clicked, this, [this] { propoeCodigo(); });
}

RegistroParceiro TCadastroParceiro::registroNaTela() const
{
    return registroDosEditores(*this, *descricao());
}

QString TCadastroParceiro::FProximoCodigo()
{
    return repositorio() ? repositorio()->proximaChave() : QString();
}

void TCadastroParceiro::propoeCodigo()
{
    if (!m_propoeCodigo || Modo() != QLatin1String("I") || !CampoChave() || !CampoChave()->isEnabled())
        return;
    auto *e = qobject_cast<QLineEdit *>(CampoChave());
    if (e && e->text().trimmed().isEmpty())
        e->setText(FProximoCodigo());
}

bool TCadastroParceiro::FTeclaF2(int &tecla)
{
    const bool r = TFrmCadastroBasico::FTeclaF2(tecla);
    propoeCodigo();
    return r;
}

bool TCadastroParceiro::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    if (!CnCorvane())
        return true;
    RegistroParceiro r = registroNaTela();
    const ResultadoValidacao v = FValidaParceiro(*CnCorvane(), *descricao(), r);
    for (const QString &a : v.avisos)
        aviso(a);
    if (!v.aceito()) {
        aviso(v.recusa);
        if (QWidget *e = editor(v.campo); e && e->isEnabled())
            e->setFocus();
        return false;
    }
    // The checks store some values normalised (document digits, an unknown person kind emptied).
    for (const auto &[campo, valor] : r)
        if (QWidget *e = editor(campo); e && campo != descricao()->chave.campo)
            shell::defineValorBanco(e, valor);
    return true;
}

void TCadastroParceiro::PGravaDados()
{
    const QString acao = Modo();
    TFrmCadastroBasico::PGravaDados(); // a generated key is on screen once this returns
    if (CnCorvane())
        PGravaIntegracaoParceiro(*CnCorvane(), *descricao(), registroNaTela(), acao,
                                 shell::globais().UsarIntegracao);
}

void TCadastroParceiro::PExcluiRegistroAtual()
{
    const RegistroParceiro r = registroNaTela();
    if (db::Conexao *c = CnCorvane()) {
        const QString motivo =
            FMotivoRecusaExclusao(*c, *descricao(), db::paraTexto(r.at(descricao()->chave.campo)));
        if (!motivo.isEmpty())
            throw shell::ErroNegocio(motivo);
        PGravaIntegracaoParceiro(*c, *descricao(), r, QStringLiteral("E"), shell::globais().UsarIntegracao);
    }
    TFrmCadastroBasico::PExcluiRegistroAtual();
}

TFCadTrans::TFCadTrans(QWidget *parent) : TCadastroParceiro(descricaoTransportadoras(), parent)
{
    // A new carrier's address comes from its CEP.
    if (auto *cep = qobject_cast<QLineEdit *>(editor(QStringLiteral("CEP"))))
        connect(cep, &QLineEdit::editingFinished, this, [this, cep] {
            if (Modo() != QLatin1String("I") || !cep->isEnabled() || !CnCorvane())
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
    // The carrier's supplier record: searched for when left empty with Enter, checked otherwise.
    if (auto *fornec = qobject_cast<QLineEdit *>(editor(QStringLiteral("CODEMFORNECE"))))
        connect(fornec, &QLineEdit::returnPressed, this, [this, fornec] {
            db::Conexao *c = CnCorvane();
            if (!c || !fornec->isEnabled())
                return;
            if (fornec->text().trimmed().isEmpty()) {
                if (!FPesqFornece)
                    FPesqFornece = new TFPesqFornece(nullptr, c);
                FPesqFornece->exec();
                fornec->setText(CodFornecPesquisado);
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

TFCdClCli::TFCdClCli(QWidget *parent) : TCadastroParceiro(descricaoClassesCliente(), parent)
{
    m_propoeCodigo = true;
    somenteDigitos(CampoChave(), 3);
}

TFCdPracTr::TFCdPracTr(QWidget *parent) : TCadastroParceiro(descricaoPracas(), parent)
{
    m_propoeCodigo = true;
    somenteDigitos(CampoChave(), 4);
}

QString TFCdPracTr::FProximoCodigo()
{
    return CnCorvane() ? FProximaPraca(*CnCorvane()) : QString();
}

bool TFCdPracTr::FLocalizaChave()
{
    const bool achou = TCadastroParceiro::FLocalizaChave();
    if (Modo() != QLatin1String("I"))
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
    TCadastroParceiro::PMostraDados();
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
    if (Modo() == QLatin1String("I")) {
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
    } else if (Modo() == QLatin1String("A")) {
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

TCadCid::TCadCid(QWidget *parent) : TCadastroParceiro(descricaoCidades(), parent) {}

TCdSegm::TCdSegm(QWidget *parent) : TCadastroParceiro(descricaoSegmentos(), parent) {}

TCadTipFor::TCadTipFor(QWidget *parent) : TCadastroParceiro(descricaoTiposFornecedor(), parent) {}

TCadCtCtb::TCadCtCtb(QWidget *parent) : TCadastroParceiro(descricaoContasContabeis(), parent)
{
    somenteDigitos(CampoChave(), 9);
}

TCadPContas::TCadPContas(QWidget *parent) : TCadastroParceiro(descricaoContasCaixa(), parent)
{
    somenteDigitos(CampoChave(), 7);
}

} // namespace cadastros
