#include "ClassesFiscais.h"

#include "Classificacao.h"

#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace produtos {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const shell::ListaCadastro &listaClassesFiscais()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("  Classificações Fiscais"),
        .largura = 77,
        .colunas = {{.campo = QStringLiteral("CODCLASFIS"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("CODNBM"), .coluna = 9, .titulo = QStringLiteral("Codigo NBM")},
                    {.campo = QStringLiteral("ALIQIPI"),
                     .coluna = 31,
                     .titulo = QStringLiteral("Aliq. IPI")}},
    };
    return l;
}

shell::Recusa validaClasse(db::Conexao &c, const DescricaoCadastro &d, RegistroCadastro &r)
{
    const QString nbm = FRecusaNbm(c, textoDe(r, "CODNBM"), textoDe(r, d.chave.campo));
    if (!nbm.isEmpty())
        return shell::recusaDoRegistro(nbm, QStringLiteral("CODNBM"));
    const QString ipi = FRecusaAliqIpi(r[QStringLiteral("ALIQIPI")]);
    if (!ipi.isEmpty())
        return shell::recusaDoRegistro(ipi, QStringLiteral("ALIQIPI"));
    if (db::ehNulo(r[QStringLiteral("ALIQIPI")]))
        r[QStringLiteral("ALIQIPI")] = std::int64_t(0);
    if (textoDe(r, "PISCONFRETIDO").isEmpty())
        r[QStringLiteral("PISCONFRETIDO")] = QStringLiteral("1"); // Não Retido
    return {};
}

} // namespace

QString FNormalizaCodigoClasse(const QString &codigo)
{
    const QString t = codigo.trimmed().toUpper();
    const bool numero =
        !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    return numero ? shell::FZeroEsquerda(t, 3) : t;
}

QString FRecusaNbm(db::Conexao &conexao, const QString &nbm, const QString &codigo)
{
    if (nbm.trimmed().isEmpty())
        return QStringLiteral("Código NBM não pode ficar em branco!");
    const bool outra =
        !conexao
             .consultar(QStringLiteral("SELECT FIRST 1 CODCLASFIS FROM CLASFISC WHERE CODNBM = :PNBM "
                                       "AND CODCLASFIS IS DISTINCT FROM :PCODIGO"),
                        {{QStringLiteral("PNBM"), nbm.trimmed()},
                         {QStringLiteral("PCODIGO"), codigo.isEmpty() ? db::Valor() : db::Valor(codigo)}})
             .vazio();
    return outra ? QStringLiteral("Código NBM já cadastrado!") : QString();
}

QString FFormataAliqIpi(const QString &aliquota)
{
    const std::optional<Decimal> v = Decimal::deTexto(aliquota.trimmed());
    return v ? shell::FFormataNumero(QStringLiteral("#0.00"), *v) : aliquota;
}

QString FRecusaAliqIpi(const db::Valor &aliquota)
{
    if (!db::ehNulo(aliquota) && db::paraDecimal(aliquota).negativo())
        return QStringLiteral("Alíquota de IPI não pode ser negativa!");
    return {};
}

const DescricaoCadastro &descricaoClassesFiscais()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdClasFi"),
        .titulo = QStringLiteral("Cadastro de Classificação Fiscal"),
        .tabela = QStringLiteral("CLASFISC"),
        .entidade = QStringLiteral("Classificação;a"),
        .chave = maiusculo(texto("CODCLASFIS", 3, "Código Fiscal:")),
        .normalizaChave = FNormalizaCodigoClasse,
        .campos = {exigido(texto("CODNBM", 20, "Código NBM:"), "Código NBM não pode ficar em branco!"),
                   inteiro("ALIQIPI", 7, "Alíq. IPI:"),
                   exigido(texto("CODIGONCM", 8, "Código NCM:"), "Código NCM não pode ficar em branco."),
                   [] {
                       shell::CampoCadastro c = limitado(texto("PISCONFRETIDO", 1, "PIS/COFINS:"),
                                                         {"0", "1", "2"}, "PIS/COFINS inválido!");
                       c.legendas = {QStringLiteral("Retido"), QStringLiteral("Não Retido"),
                                     QStringLiteral("Medida do Bem")};
                       return c;
                   }()},
        .mensagens = {.chaveEmBranco = shell::kMsgCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado,
                      .tabelaVazia = shell::kMsgSemClassificacoes,
                      .confirmaExclusao = QStringLiteral("Confirma exclusão desta classificação fiscal?")},
        .lista = &listaClassesFiscais(),
        .bloqueiosExclusao = {{QStringLiteral("PRODUTO"), QStringLiteral("CODCLASFIS"),
                               QStringLiteral("A Classificação Fiscal não poderá ser excluída pois existe(m) "
                                              "Produto(s) utilizando a mesma.")}},
        .excluiNaPesquisa = true,
        .buscaPesquisa = DescricaoCadastro::BuscaPesquisa::MaisProxima,
        .validaRegistro = validaClasse,
        .registraMudanca = integracaoEm(QStringLiteral("ClasFisc")),
    };
    return d;
}

} // namespace produtos
