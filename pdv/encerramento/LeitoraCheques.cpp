#include "LeitoraCheques.h"

#include "security/Alcada.h"
#include "security/Usuarios.h"
#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/ValidaDocumentos.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>

namespace pdv {

std::optional<LinhaCmc7> FLeCmc7(const QString &linha)
{
    if (linha.size() < kTamanhoMinimoCmc7)
        return std::nullopt;
    LinhaCmc7 l;
    l.banco = shell::FZeroEsquerda(linha.mid(1, 3), 4);
    l.agencia = shell::FZeroEsquerda(linha.mid(4, 4), 5);
    l.numero = linha.mid(13, 6);
    return l;
}

QString FJanelaCmc7(const QString &linha, int inicio, int tamanho)
{
    if (inicio < 1 || tamanho <= 0)
        return {};
    return linha.mid(inicio - 1, tamanho);
}

std::optional<ConfLeitor> FLeConfLeitor(db::Conexao &conexao, const QString &banco)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT NUMDIGCONTA, INICIOCONTA FROM CONFLEITOR WHERE BANCO = :PBanco"),
        {{QStringLiteral("PBanco"), banco}});
    if (r.vazio())
        return std::nullopt;
    return ConfLeitor{static_cast<int>(r.primeira().inteiro(u"NUMDIGCONTA")),
                      static_cast<int>(r.primeira().inteiro(u"INICIOCONTA"))};
}

int FInicioConta(const QString &linha, const QString &conta)
{
    if (conta.isEmpty())
        return 0;
    return static_cast<int>(linha.lastIndexOf(conta)) + 1;
}

void FGravaConfLeitor(db::Conexao &conexao, const QString &banco, int numDigConta, int inicioConta)
{
    const bool propria = !conexao.emTransacao();
    conexao.iniciarTransacao();
    try {
        conexao.executar(QStringLiteral("UPDATE OR INSERT INTO CONFLEITOR (BANCO, NUMDIGCONTA, INICIOCONTA) "
                                        "VALUES (:B, :N, :I) MATCHING (BANCO)"),
                         {{QStringLiteral("B"), banco},
                          {QStringLiteral("N"), static_cast<std::int64_t>(numDigConta)},
                          {QStringLiteral("I"), static_cast<std::int64_t>(inicioConta)}});
        if (propria)
            conexao.confirmarTransacao();
    } catch (const db::ErroBanco &erro) {
        conexao.desfazerTransacao();
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu o seguinte erro ao tentar gravar o registro na tabela \"ConfLeitor\"\r") +
            erro.mensagem().split(u'\n', Qt::SkipEmptyParts).join(u'\r'));
    }
}

void JanelaConta::maisEsquerda()
{
    --inicio;
    ++tamanho;
}

void JanelaConta::menosEsquerda()
{
    ++inicio;
    --tamanho;
}

void JanelaConta::menosDireita()
{
    --tamanho;
}

void JanelaConta::maisDireita(const QString &contaMostrada)
{
    if (!contaMostrada.contains(QChar(u'Ç')))
        ++tamanho;
}

QString JanelaConta::conta(const QString &linha) const
{
    return FJanelaCmc7(linha, inicio, tamanho == 0 ? 15 : tamanho);
}

std::optional<ChequeAnterior> FChequeAnterior(db::Conexao &conexao, const QString &banco,
                                              const QString &agencia, const QString &conta)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CGCCPF, SACADO FROM PRETERC WHERE CODBANCO = :B AND CODAGEN = :A "
                       "AND CONTA = :C ORDER BY DT_EMISSAO DESC"),
        {{QStringLiteral("B"), banco}, {QStringLiteral("A"), agencia}, {QStringLiteral("C"), conta}});
    if (r.vazio())
        return std::nullopt;
    return ChequeAnterior{r.primeira().texto(u"CGCCPF").trimmed(), r.primeira().texto(u"SACADO").trimmed()};
}

std::optional<QString> FNomeBanco(db::Conexao &conexao, const QString &banco)
{
    if (banco.trimmed().isEmpty())
        return QString();
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT NOMEBANCO FROM BANCOS WHERE CODBANCO = :B"),
                          {{QStringLiteral("B"), banco.trimmed()}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"NOMEBANCO").trimmed();
}

bool FInfDadosAdicionais(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT FIRST 1 INFDADOSADIC FROM PARABAN"));
    return !r.vazio() && r.primeira().texto(u"INFDADOSADIC").trimmed() == u"S";
}

bool FPodeConfigurarLeitora(db::Conexao &conexao, const QString &usuario)
{
    const QString u = usuario.trimmed().toUpper();
    if (u == QLatin1String(seguranca::UsuarioAdmin) || u == QLatin1String(seguranca::UsuarioMestre))
        return true;
    return seguranca::FCredenciaisDoUsuario(conexao, u).ehGerente();
}

CampoCheque FValidaCampos(const QString &valor, const QString &rotulo)
{
    CampoCheque c;
    if (valor.trimmed().isEmpty()) {
        c.texto = QStringLiteral("Favor passar o cheque novamente na leitora pois o campo ") + rotulo +
                  QStringLiteral(" está em branco!");
        return c;
    }
    static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
    if (!inteiro.match(valor.trimmed()).hasMatch())
        c.pergunta = QStringLiteral("Deseja confirmar este cheque contendo o campo ") + rotulo +
                     QStringLiteral(" : ") + valor + u'?';
    return c;
}

shell::Recusa FValidaCnpjCpfCheque(const QString &documento)
{
    const QString d = documento.trimmed();
    if (d.isEmpty())
        return {};
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (digitos.match(d).hasMatch() && d.size() > 10 &&
        (shell::FValidaCpfCnpj(d, QStringLiteral("J")) || shell::FValidaCpfCnpj(d, QStringLiteral("F"))))
        return {};
    shell::Recusa r = shell::Recusa::de(QStringLiteral("Este número não é válido como CPF/CNPJ."),
                                        QStringLiteral("edtCnpjCpf"), shell::TipoMensagem::Informacao);
    r.titulo = QStringLiteral("Informação");
    r.limpaCampo = true;
    return r;
}

} // namespace pdv
