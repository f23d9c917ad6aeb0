#include "LeitorBiometrico.h"

#include "security/MensagensSeguranca.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"

#include <cstdio>
#include <exception>

namespace seguranca {

namespace {

const QString kMsgTenteDepois =
    QStringLiteral("Verifique se o mesmo possui seu respectivo driver instalado e se "
                   "está conectado.\r");

QString textoDoErro(const std::exception &e)
{
    if (auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    return QString::fromUtf8(e.what());
}

[[noreturn]] void relancaComunicacao(const std::exception &e, const QString &acao)
{
    throw shell::ErroNegocio(
        QStringLiteral("Erro de comunicação com Leitor Biomêtrico.\r") + kMsgTenteDepois +
        QStringLiteral("Não será possível %1 o dispositivo.\rErro: ").arg(acao) + textoDoErro(e));
}

std::unique_ptr<TSenhaBiometrica> &leitorGlobal()
{
    static std::unique_ptr<TSenhaBiometrica> leitor;
    return leitor;
}

} // namespace

std::unique_ptr<TSenhaBiometrica> FCriaLeitorMotor(); // LeitorFprint.cpp

bool TSenhaBiometrica::FAtivaLeitor()
{
    if (FAtivo())
        return true;
    try {
        return FAtivar();
    } catch (const std::exception &e) {
        relancaComunicacao(e, QStringLiteral("ativar"));
    }
}

bool TSenhaBiometrica::FDesativaLeitor()
{
    if (!FAtivo())
        return true;
    try {
        return FDesativar();
    } catch (const std::exception &e) {
        relancaComunicacao(e, QStringLiteral("desativar"));
    }
}

bool TSenhaBiometrica::FReativaLeitor()
{
    try {
        if (!FDesativar())
            return false;
    } catch (const std::exception &e) {
        relancaComunicacao(e, QStringLiteral("desativar"));
    }
    return FAtivaLeitor();
}

void TSenhaBiometrica::PLiberaLeitor()
{
    PModoOcioso();
    OnCapturaConcluida = nullptr;
    OnCapturaRecebida = nullptr;
    OnAtualizaDigitais = nullptr;
    OnErroCaptura = nullptr;
}

void TSenhaBiometrica::PCapturaNoEvento(bool acaoOk)
{
    QString erro;
    try {
        PCaptura(acaoOk);
        return;
    } catch (const std::exception &e) {
        erro = textoDoErro(e);
    }
    if (OnErroCaptura)
        OnErroCaptura(erro);
    else
        std::fprintf(stderr, "%s\n", qPrintable(erro));
}

void TSenhaBiometrica::PCaptura(bool acaoOk)
{
    if (!FAtivo())
        return;
    if (OnCapturaRecebida) {
        try {
            OnCapturaRecebida(acaoOk);
        } catch (const CapturaRecusada &) {
            return;
        }
    }
    QString mensagem;
    Situacao = SituacaoNenhuma;
    // The after-capture notice also reports a failed step; the error then goes on.
    try {
        const QByteArray modelo = (Modo == ModoOcioso) ? QByteArray() : PModeloCapturado();
        switch (Modo) {
        case ModoCadastro:
            PPassoCadastro(modelo, mensagem);
            break;
        case ModoConferencia:
            PPassoConferencia(modelo, mensagem);
            break;
        case ModoLeitura:
            PPassoLeitura(modelo, mensagem);
            break;
        default:
            break;
        }
    } catch (const shell::ErroNegocio &e) {
        if (OnCapturaConcluida)
            OnCapturaConcluida(acaoOk, e.texto());
        throw;
    }
    if (OnCapturaConcluida)
        OnCapturaConcluida(acaoOk, mensagem);
}

void TSenhaBiometrica::falhaPasso(const QString &operacao, const std::exception &e, QString &mensagem)
{
    Situacao = SituacaoFalha;
    mensagem = QStringLiteral("Erro ao efetuar ") + operacao + QStringLiteral(" biomêtrica.(") +
               textoDoErro(e) + QStringLiteral(").");
    throw shell::ErroNegocio(mensagem);
}

void TSenhaBiometrica::PPassoCadastro(const QByteArray &modelo, QString &mensagem)
{
    try {
        if (modelo.isEmpty())
            throw shell::ErroNegocio(QStringLiteral("Nenhuma digital capturada"));
        if (Digitais.Digital3.isEmpty()) {
            Digitais.Digital3 = modelo;
            mensagem = QStringLiteral("Posicione o dedo mais 2 vezes.");
        } else if (Digitais.Digital2.isEmpty()) {
            if (FComparaModelos(Digitais.Digital3, modelo)) {
                Digitais.Digital2 = modelo;
                mensagem = QStringLiteral("Posicione o dedo mais 1 vez.");
            } else {
                Situacao = SituacaoFalha;
                mensagem = seguranca::kMsgDigitalNaoConfere;
            }
        } else if (Digitais.Digital1.isEmpty()) {
            if (FComparaModelos(Digitais.Digital2, modelo)) {
                Digitais.Digital1 = modelo;
                Modo = ModoConferencia;
                Situacao = SituacaoSucesso;
                mensagem = seguranca::kMsgCapturaRealizada;
            } else {
                Situacao = SituacaoFalha;
                mensagem = seguranca::kMsgDigitalNaoConfere;
            }
        } else {
            Modo = ModoConferencia;
        }
    } catch (const std::exception &e) {
        falhaPasso(QStringLiteral("captura"), e, mensagem);
    }
}

void TSenhaBiometrica::PPassoConferencia(const QByteArray &modelo, QString &mensagem)
{
    try {
        if (Digitais.vazia()) {
            Situacao = SituacaoFalha;
            mensagem = QStringLiteral("Não foi encontrado digitais para conferência.");
            return;
        }
        bool confere = false;
        for (const QByteArray *d : {&Digitais.Digital1, &Digitais.Digital2, &Digitais.Digital3})
            if (!confere && !d->isEmpty() && FComparaModelos(*d, modelo))
                confere = true;
        if (confere) {
            Situacao = SituacaoSucesso;
            mensagem = seguranca::kMsgDigitaisComparadas;
            return;
        }
        Situacao = SituacaoFalha;
        if (OnAtualizaDigitais && OnAtualizaDigitais()) {
            PLimpaDigitais();
            mensagem = seguranca::kMsgPosicioneDedo3Vezes;
            Modo = ModoCadastro;
        } else {
            mensagem = seguranca::kMsgDigitaisNaoConferem;
        }
    } catch (const std::exception &e) {
        falhaPasso(QStringLiteral("comparação"), e, mensagem);
    }
}

void TSenhaBiometrica::PPassoLeitura(const QByteArray &modelo, QString &mensagem)
{
    try {
        if (modelo.isEmpty())
            throw shell::ErroNegocio(QStringLiteral("Nenhuma digital capturada"));
        Digitais = {modelo, modelo, modelo};
        mensagem = QStringLiteral("Leitura biomêtrica feita com sucesso.");
        Situacao = SituacaoSucesso;
    } catch (const std::exception &e) {
        falhaPasso(QStringLiteral("leitura"), e, mensagem);
    }
}

std::optional<TUsuarioBiometrico>
TSenhaBiometrica::FIdentificaUsuario(const TColecaoUsuarioBiometrico &colecao)
{
    const TDigitais capturadas = Digitais;
    // The working templates never outlive the identification, whatever its outcome.
    PLimpaDigitais();
    if (capturadas.vazia())
        return std::nullopt;
    auto confere = [this](const QByteArray &armazenado, const QByteArray &capturado) {
        return !armazenado.isEmpty() && !capturado.isEmpty() && FComparaModelos(armazenado, capturado);
    };
    for (const TUsuarioBiometrico &u : colecao) {
        if (confere(u.Digitais.Digital1, capturadas.Digital1) ||
            confere(u.Digitais.Digital2, capturadas.Digital2) ||
            confere(u.Digitais.Digital3, capturadas.Digital3))
            return u;
    }
    return std::nullopt;
}

TSenhaBiometrica *LeitorBiometrico()
{
    return leitorGlobal().get();
}

void defineLeitorBiometrico(std::unique_ptr<TSenhaBiometrica> leitor)
{
    if (auto &atual = leitorGlobal()) {
        try {
            atual->FDesativaLeitor();
        } catch (const std::exception &) {
            // A reader that cannot be stopped is dropped all the same.
        }
    }
    leitorGlobal() = std::move(leitor);
}

FabricaLeitorBiometrico &fabricaLeitorBiometrico()
{
    static FabricaLeitorBiometrico fabrica = [](const QString &modelo) -> std::unique_ptr<TSenhaBiometrica> {
        if (modelo != QLatin1String("0"))
            return nullptr;
        return FCriaLeitorMotor();
    };
    return fabrica;
}

QString FModeloLeitorDigital(db::Conexao &conexao)
{
    try {
        const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MODELOLEITORDIGITAL FROM PARACAD"));
        if (r.vazio())
            return {};
        return r.primeira().texto(u"MODELOLEITORDIGITAL").trimmed();
    } catch (const db::ErroBanco &) {
        // Older databases lack the column: no reader configured.
        return {};
    }
}

bool FIniciaLeitorBiometrico(db::Conexao &conexao)
{
    const QString modelo = FModeloLeitorDigital(conexao);
    if (modelo.isEmpty())
        return false;
    if (!LeitorBiometrico()) {
        std::unique_ptr<TSenhaBiometrica> novo = fabricaLeitorBiometrico()(modelo);
        if (!novo)
            return false;
        defineLeitorBiometrico(std::move(novo));
    }
    TSenhaBiometrica *leitor = LeitorBiometrico();
    leitor->FAtivaLeitor();
    leitor->OnCapturaConcluida = nullptr;
    leitor->OnCapturaRecebida = nullptr;
    return true;
}

TColecaoUsuarioBiometrico FCarregaUsuariosBiometricos(db::Conexao &conexao, const QString &excetoUsuario,
                                                      bool somenteGerentes, bool somenteAtivos)
{
    QString sql =
        QStringLiteral("SELECT USUARIO, DIGITAL1, DIGITAL2, DIGITAL3 FROM CADUSUA "
                       "WHERE DIGITAL1 IS NOT NULL AND DIGITAL2 IS NOT NULL AND DIGITAL3 IS NOT NULL "
                       "AND USUARIO <> :PUSUARIO");
    if (somenteAtivos)
        sql += QStringLiteral(" AND UPPER(COALESCE(ATIVO, 'S')) <> 'N'");
    if (somenteGerentes)
        sql += QStringLiteral(" AND UPPER(GERENTE) = 'S'");
    sql += QStringLiteral(" ORDER BY USUARIO");
    TColecaoUsuarioBiometrico colecao;
    const db::Resultado r = conexao.consultar(sql, {{QStringLiteral("PUSUARIO"), excetoUsuario}});
    for (const db::Linha &l : r) {
        TUsuarioBiometrico u;
        u.Usuario = l.texto(u"USUARIO");
        u.PAtribuiDigitais({l.bytes(u"DIGITAL1"), l.bytes(u"DIGITAL2"), l.bytes(u"DIGITAL3")});
        // An empty blob is as good as none.
        if (u.Digitais.completa())
            colecao.push_back(std::move(u));
    }
    return colecao;
}

} // namespace seguranca
