#include "fiscal/utilitarios/TermosLivros.h"

#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "shell/texto/VlrExtenso.h"

namespace fiscal {

int FUltimaOrdemLMC(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT COALESCE(ORDEMLMC, 0) AS NUMORDEM FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    return r.vazio() ? 0 : int(r.primeira().inteiro(u"NUMORDEM"));
}

int FOrdemProposta(db::Conexao &conexao, const QString &codEmpresa, Termo termo)
{
    const int ultima = FUltimaOrdemLMC(conexao, codEmpresa);
    return termo == Termo::Abertura ? ultima + 1 : ultima;
}

void PAtualizaOrdemLMC(db::Conexao &conexao, const QString &codEmpresa, int ordem)
{
    conexao.executar(
        QStringLiteral("UPDATE FILIAIS SET ORDEMLMC = :PORDEMLMC WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PORDEMLMC"), ordem}, {QStringLiteral("PCODEMPRESA"), codEmpresa}});
}

shell::Recusa FConfereNumeroTermo(const QString &texto, const QString &campo, const QString &emBranco,
                                  const QString &nome)
{
    const QString t = texto.trimmed();
    if (!t.isEmpty() && shell::FSoDigitos(t) && shell::FValidaInteiro(t))
        return {};
    if (t.isEmpty())
        return shell::Recusa::de(emBranco, campo, shell::TipoMensagem::Informacao);
    return shell::Recusa::de(QStringLiteral("Campo ") + nome +
                                 QStringLiteral(" deve conter somente números."),
                             campo, shell::TipoMensagem::Informacao);
}

std::optional<FilialTermo> FFilialTermo(db::Conexao &conexao, const QString &codEmpresa)
{
    // The tanks are summed apart, so that a branch without any still has its row (capacity 0).
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT F.NOMEEMPRESA, F.ENDERECO, F.NUMERO, F.BAIRRO, F.CEP, F.CIDADE, F.ESTADO, "
            "F.INSCEST, F.CGC, F.INSCMUNICIPAL, F.REGISTROJUNTA, F.SOCIOPRINCIPAL, F.CPFPRINCIPAL, "
            "F.NOMECONTADORPRINCIPAL, F.CRCPRINCIPAL, "
            "(SELECT COALESCE(SUM(T.CAPACIDADE), 0) FROM TANQUES T WHERE T.CODEMPRESA = F.CODEMPRESA) "
            "AS ARMAZENAMENTO FROM FILIAIS F WHERE F.CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    const auto t = [&l](QStringView c) { return l.texto(c).trimmed(); };
    return FilialTermo{t(u"NOMEEMPRESA"),   t(u"ENDERECO"),
                       t(u"NUMERO"),        t(u"BAIRRO"),
                       t(u"CEP"),           t(u"CIDADE"),
                       t(u"ESTADO"),        t(u"INSCEST"),
                       t(u"CGC"),           t(u"INSCMUNICIPAL"),
                       t(u"REGISTROJUNTA"), t(u"SOCIOPRINCIPAL"),
                       t(u"CPFPRINCIPAL"),  t(u"NOMECONTADORPRINCIPAL"),
                       t(u"CRCPRINCIPAL"),  l.decimal(u"ARMAZENAMENTO")};
}

RegistroTermo FRegistroTermo(const FilialTermo &f, const EntradaTermo &e)
{
    RegistroTermo r;
    const QString folhas = e.numFolhas.trimmed();
    const int quantas = folhas.toInt();
    shell::TVlrExtenso extenso;
    extenso.setMoedaNoSingular({});
    extenso.setMoedaNoPlural({});
    extenso.setValor(Decimal(quantas));
    const bool abertura = e.termo == Termo::Abertura;
    r.ordemLmc = e.ordem;
    r.termo = abertura ? QStringLiteral(" Abertura") : QStringLiteral(" Encerramento");
    r.numFolhas = folhas + QStringLiteral(" ( ") + extenso.Texto().trimmed() + QStringLiteral(" )");
    r.quantFolhas = shell::FZeroEsquerda(folhas, 6) +
                    (abertura ? QStringLiteral(" e servirá para o lançamento das operações")
                              : QStringLiteral(" e serviu para o lançamento das operações"));
    r.folha = abertura ? 1 : quantas;
    r.cidadeData = f.cidade.trimmed() + QStringLiteral(", ") + e.emissao.toString(QStringLiteral("dd")) +
                   QStringLiteral(" de ") + shell::FNomeMes(e.emissao.month()) + QStringLiteral(" de ") +
                   e.emissao.toString(QStringLiteral("yyyy"));
    r.distribuidora = e.distribuidora;
    r.nomeEmpresa = f.nomeEmpresa;
    r.endereco = (f.endereco.trimmed() + QLatin1Char(' ') + f.numero.trimmed()).trimmed();
    r.bairro = f.bairro;
    r.cep = f.cep;
    r.cidade = f.cidade;
    r.estado = f.estado;
    r.inscEst = f.inscEst;
    r.cgc = f.cgc;
    r.inscMunicipal = f.inscMunicipal;
    r.registroJunta = f.registroJunta;
    r.socioPrincipal = f.socioPrincipal;
    r.cpfPrincipal = f.cpfPrincipal;
    r.nomeContadorPrincipal = f.nomeContadorPrincipal;
    r.crcPrincipal = f.crcPrincipal;
    // The capacity as litres are written, without a decimal part when it has none.
    r.armazenamento = shell::FFormataNumero(QStringLiteral("#,##0.###"), f.armazenamento).trimmed();
    return r;
}

} // namespace fiscal
