#include "CamposCadastro.h"

#include "AcessoCadastros.h"

namespace cadastros::campos {

using shell::CampoCadastro;
using shell::PesquisaCampo;
using shell::TipoCampo;

CampoCadastro texto(const char *campo, int largura, const char *rotulo, bool obrigatorio)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Texto,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .obrigatorio = obrigatorio};
}

CampoCadastro marca(const char *campo, const char *rotulo)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Marca,
            .largura = 1,
            .rotulo = QString::fromUtf8(rotulo)};
}

CampoCadastro codigo(const char *campo, int largura, const char *rotulo)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Codigo,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo)};
}

CampoCadastro inteiro(const char *campo, int largura, const char *rotulo)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Inteiro,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo)};
}

CampoCadastro tipo(TipoCampo t, const char *campo, const char *rotulo)
{
    // Masked kinds take the width of what they store.
    const int largura = t == TipoCampo::Cep         ? 8
                        : t == TipoCampo::Cnpj      ? 18
                        : t == TipoCampo::Documento ? 14
                                                    : 0;
    return {
        .campo = QLatin1String(campo), .tipo = t, .largura = largura, .rotulo = QString::fromUtf8(rotulo)};
}

CampoCadastro pesquisa(const char *campo, int largura, const char *rotulo, const PesquisaCampo &p,
                       bool obrigatorio)
{
    return {.campo = QLatin1String(campo),
            .tipo = TipoCampo::Pesquisa,
            .largura = largura,
            .rotulo = QString::fromUtf8(rotulo),
            .obrigatorio = obrigatorio,
            .pesquisa = &p};
}

CampoCadastro exigido(CampoCadastro c, const QString &mensagem)
{
    c.obrigatorio = true;
    c.mensagemBranco = mensagem;
    return c;
}

CampoCadastro limitado(CampoCadastro c, std::initializer_list<const char *> valores, const QString &mensagem)
{
    for (const char *v : valores)
        c.valores << QString::fromUtf8(v);
    c.mensagemValores = mensagem;
    return c;
}

CampoCadastro listado(CampoCadastro c, QStringList valores, QStringList legendas)
{
    c.valores = std::move(valores);
    c.legendas = std::move(legendas);
    return c;
}

CampoCadastro comMensagem(CampoCadastro c, const QString &mensagem)
{
    c.mensagemValores = mensagem;
    return c;
}

shell::Recusa recusa(const QString &mensagem, const char *campo, const QStringList &avisos)
{
    return shell::recusaDoRegistro(mensagem, QLatin1String(campo), avisos);
}

shell::Recusa recusa(const char *mensagem, const char *campo)
{
    return recusa(QString::fromUtf8(mensagem), campo);
}

CampoCadastro comCasas(CampoCadastro c, int casas)
{
    c.casas = casas;
    return c;
}

CampoCadastro verificado(CampoCadastro c, shell::VerificacaoCampo verifica)
{
    c.verifica = std::move(verifica);
    return c;
}

CampoCadastro estadoCadastrado(CampoCadastro c, const QString &mensagem)
{
    c.maiusculas = true;
    const QString campo = c.campo;
    return verificado(std::move(c), [campo, mensagem](db::Conexao &conexao, const shell::RegistroCadastro &r,
                                                      const QString &) {
        const QString uf = textoDe(r, campo).toUpper();
        if (uf.isEmpty() || FEstadoCadastrado(conexao, uf))
            return shell::Recusa{};
        return shell::Recusa::de(mensagem, campo, shell::TipoMensagem::Informacao);
    });
}

CampoCadastro maiusculo(CampoCadastro c)
{
    c.maiusculas = true;
    return c;
}

CampoCadastro digitos(CampoCadastro c)
{
    c.somenteDigitos = true;
    return c;
}

const PesquisaCampo &pesquisaCidades()
{
    // A city is also typed by its IBGE code (CODMUNICIPIO), the one its documents carry.
    static const PesquisaCampo p{.tabela = QStringLiteral("CIDADES"),
                                 .campoChave = QStringLiteral("CODCIDADE"),
                                 .campoDescricao = QStringLiteral("CIDADE"),
                                 .campoAlternativo = QStringLiteral("CODMUNICIPIO")};
    return p;
}

const PesquisaCampo &pesquisaGrupos()
{
    static const PesquisaCampo p{QStringLiteral("GRUPROD"), QStringLiteral("CODGRUPO"),
                                 QStringLiteral("DESCRICAO")};
    return p;
}

QString textoDe(const shell::RepositorioCadastro::Registro &r, const QString &campo)
{
    const auto it = r.find(campo);
    return it == r.end() ? QString() : db::paraTexto(it->second).trimmed();
}

QString textoDe(const shell::RepositorioCadastro::Registro &r, const char *campo)
{
    return textoDe(r, QLatin1String(campo));
}

std::vector<shell::CampoIntegracao> camposIntegracao(const shell::DescricaoCadastro &d,
                                                     const shell::RepositorioCadastro::Registro &r,
                                                     const QString &acao)
{
    std::vector<shell::CampoIntegracao> campos;
    if (acao == QLatin1String("E"))
        return campos;
    const auto chave = r.find(d.chave.campo);
    campos.push_back({chave == r.end() ? db::Nulo : chave->second});
    for (const CampoCadastro &c : d.campos) {
        const auto it = r.find(c.campo);
        campos.push_back({it == r.end() ? db::Nulo : it->second});
    }
    return campos;
}

} // namespace cadastros::campos
