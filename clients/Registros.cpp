#include "Registros.h"

#include "clients/DescricaoCliente.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Validacao.h"

namespace clientes {

using shell::DescricaoCadastro;
using shell::RegistroCadastro;
using namespace cadastros::campos;

namespace {

const shell::ListaCadastro &listaOperadoras()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio Operadoras de Celular"),
        .largura = 142,
        .colunas = {{.campo = QStringLiteral("CODOPCEL"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("NOME"), .coluna = 10, .titulo = QStringLiteral("Nome")},
                    {.campo = QStringLiteral("EXTENSAOENDERECO"),
                     .coluna = 82,
                     .titulo = QStringLiteral("Extensao Endereco Eletronico")}},
    };
    return l;
}

const shell::ListaCadastro &listaPaises()
{
    static const shell::ListaCadastro l{
        .titulo = QStringLiteral("Relatorio de Paises"),
        .largura = 90,
        .colunas = {{.campo = QStringLiteral("CODPAIS"), .coluna = 0, .titulo = QStringLiteral("Codigo")},
                    {.campo = QStringLiteral("NOMEPAIS"), .coluna = 10, .titulo = QStringLiteral("Pais")}},
    };
    return l;
}

// A field headed otherwise in the search grid than beside its editor.
shell::CampoCadastro naPesquisa(shell::CampoCadastro c, const char *titulo)
{
    c.tituloPesquisa = QString::fromUtf8(titulo);
    return c;
}

// Names are kept in capitals however they reached the field.
void maiusculas(RegistroCadastro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    if (it != r.end() && !db::ehNulo(it->second))
        it->second = db::paraTexto(it->second).toUpper();
}

// A carrier's code is a number.
shell::Recusa validaOperadora(db::Conexao &, const DescricaoCadastro &d, RegistroCadastro &r)
{
    if (!shell::FValidaInteiro(textoDe(r, d.chave.campo)))
        return shell::recusaDoRegistro(QStringLiteral("Código inválido !"), d.chave.campo);
    maiusculas(r, "NOME");
    return {};
}

shell::Recusa validaPais(db::Conexao &, const DescricaoCadastro &, RegistroCadastro &r)
{
    maiusculas(r, "NOMEPAIS");
    return {};
}

} // namespace

const DescricaoCadastro &descricaoOperadoras()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdOpCel"),
        .titulo = QStringLiteral("Operadoras de Telefonia Celular"),
        .tabela = QStringLiteral("OPERADORASCEL"),
        .entidade = QStringLiteral("Operadora;a"),
        .chave = codigo("CODOPCEL", 3, "Código"),
        .campos = {naPesquisa(
                       exigido(maiusculo(texto("NOME", 60, "Nome", true)), "Nome não pode ficar em branco !"),
                       "Operadora"),
                   naPesquisa(exigido(texto("EXTENSAOENDERECO", 60, "Extensão E-Mail", true),
                                      "Extensão de Endereço Eletrônico não pode ficar vazia!"),
                              "Extensão Endereço"),
                   texto("PREFIXO", 2, "Prefixo"), lado(texto("PREFIXOFIM", 2, "a"))},
        .mensagens = {.chaveEmBranco = shell::kMsgCampoCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastradoEspaco,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastradoEspaco,
                      .tabelaVazia = QStringLiteral("Não existe nenhuma operadora cadastrada !"),
                      .confirmaExclusao = shell::kMsgConfirmaExclusao},
        .lista = &listaOperadoras(),
        .propoeCodigo = true,
        .validaRegistro = validaOperadora,
    };
    return d;
}

const DescricaoCadastro &descricaoPaises()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCadPaises"),
        .titulo = QStringLiteral("Cadastro de Países"),
        .tabela = QStringLiteral("PAISES"),
        .entidade = QStringLiteral("País;o"),
        .chave = codigo("CODPAIS", 4, "Código do Banco Central"),
        .campos = {exigido(maiusculo(texto("NOMEPAIS", 40, "Descrição", true)),
                           shell::kMsgDescricaoEmBranco)},
        .mensagens = {.chaveEmBranco = shell::kMsgCodigoEmBranco,
                      .chaveJaCadastrada = shell::kMsgCodigoJaCadastrado,
                      .chaveNaoCadastrada = shell::kMsgCodigoNaoCadastrado,
                      .tabelaVazia = QStringLiteral("Não existe país cadastrado!"),
                      .confirmaExclusao = QStringLiteral("Confirma exclusão deste país?"),
                      .erroBanco = {{QStringLiteral("I"),
                                     QStringLiteral("Ocorreu um erro durante a inclusão dos dados:\r")},
                                    {QStringLiteral("A"),
                                     QStringLiteral("Ocorreu um erro durante a alteração dos dados:\r")},
                                    {QStringLiteral("E"),
                                     QStringLiteral("Ocorreu um erro durante a exclusão dos dados:\r")}}},
        .lista = &listaPaises(),
        .validaRegistro = validaPais,
    };
    return d;
}

QString FNivelAcessoOperadoras(db::Conexao &conexao, shell::Sessao sessao)
{
    if (shell::FUsuarioAcessoTotal(sessao.UsuarioAtual))
        return QStringLiteral("3");
    const QString usuario = sessao.UsuarioAtual;
    const db::Resultado alfa =
        conexao.consultar(QStringLiteral("SELECT ALFA FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), usuario}});
    if (!alfa.vazio() && alfa.primeira().texto(u"ALFA").trimmed() == QLatin1String(shell::MarcaAcessoTotal))
        return QStringLiteral("3");
    const db::Resultado nivel = conexao.consultar(
        QStringLiteral("SELECT NIVELACESS FROM ACESSOS WHERE SISTEMAC = :PSISTEMA AND USUARIO = :PUSUARIO "
                       "AND OPCAOMENU = 'FCDOPCEL'"),
        {{QStringLiteral("PSISTEMA"), sessao.CodSistema}, {QStringLiteral("PUSUARIO"), usuario}});
    const QString n = nivel.vazio() ? QString() : nivel.primeira().texto(u"NIVELACESS").trimmed();
    return n == u"1" || n == u"2" || n == u"3" ? n : QStringLiteral("0");
}

std::vector<const DescricaoCadastro *> cadastrosClientes()
{
    return {&descricaoCliente(), &descricaoOperadoras(), &descricaoPaises()};
}

void registraCadastros()
{
    shell::registraCadastros(cadastrosClientes());
}

} // namespace clientes
