#include "CadastrosEmpresa.h"
#include "AcessoCadastros.h"
#include "CamposCadastro.h"
#include "ListasCadastros.h"

#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/MensagensComuns.h"

#include <QRegularExpression>

namespace cadastros {

using shell::CampoCadastro;
using shell::DescricaoCadastro;
using shell::PesquisaCampo;
using shell::TipoCampo;

using namespace campos;

namespace {

// The city's own code (five digits) or its IBGE code (seven), which the branch's documents carry.
CampoCadastro cidadePorIbge(CampoCadastro c)
{
    c.digitaveis = 7;
    // A new database has no city: the refusal says where the branch's city is registered first.
    c.mensagemValores = kMsgCidadeFilialNaoCadastrada;
    return c;
}

QDate dataDe(const Registro &r, const char *campo)
{
    const auto it = r.find(QLatin1String(campo));
    return it == r.end() || db::ehNulo(it->second) ? QDate() : db::paraData(it->second);
}

// Saved and deleted rows go to the audit log and the integration queue.
void registraEmpresa(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                     const Registro &r, const QString &acao)
{
    PRegistraMudanca(c, sessao, d, r, acao);
}

shell::Recusa validaEstado(db::Conexao &, const DescricaoCadastro &, Registro &r)
{
    // States are kept in capitals ("SP", "EX"), whatever was typed.
    static const QRegularExpression sigla(QStringLiteral("^[A-Z]{2}$"));
    const QString uf = textoDe(r, "ESTADO").toUpper();
    if (!sigla.match(uf).hasMatch())
        return shell::recusaDoRegistro(QStringLiteral("Informe a sigla do estado com duas letras!"),
                                       QStringLiteral("ESTADO"));
    return {};
}

shell::Recusa validaBairro(db::Conexao &c, const DescricaoCadastro &, Registro &r)
{
    return shell::recusaDoRegistro(FValidaBairro(c, r));
}

// A new branch can take cash from its first day.
void registraFilial(db::Conexao &c, const shell::Sessao &sessao, const DescricaoCadastro &d,
                    const Registro &r, const QString &acao)
{
    PRegistraMudanca(c, sessao, d, r, acao);
    if (acao != QLatin1String("I"))
        return;
    const QDate dia = QDate::fromString(sessao.DataMovAtual.trimmed(), QStringLiteral("dd/MM/yyyy"));
    shell::PIniciaSaldoCaixa(c, textoDe(r, "CODEMPRESA"), dia.isValid() ? dia : QDate::currentDate());
}

shell::Recusa validaFilial(db::Conexao &c, const DescricaoCadastro &, Registro &r)
{
    return FValidaFilial(c, r);
}

} // namespace

const DescricaoCadastro &descricaoEstados()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadEst"),
        .titulo = QStringLiteral("Cadastro de Estados"),
        .tabela = QStringLiteral("ESTADOS"),
        .entidade = QStringLiteral("Estado;o"),
        .chave = maiusculo(texto("ESTADO", 2, "Estado")),
        .campos = {tipo(TipoCampo::Valor, "ALIQICM", "Alíquota ICMS (%)")},
        .lista = &listaEstados(),
        .validaRegistro = validaEstado,
        .registraMudanca = registraEmpresa,
    };
    return d;
}

const DescricaoCadastro &descricaoBairros()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FrmCadBairro"),
        .titulo = QStringLiteral("Cadastro de Bairros"),
        .tabela = QStringLiteral("BAIRROS"),
        .entidade = QStringLiteral("Bairro;o"),
        .chave = codigo("CODBAIRRO", 6, "Código"),
        .chaveDigitada = false,
        .campos = {pesquisa("CODCIDADE", 5, "Cidade", pesquisaCidades(), true),
                   texto("NOMEBAIRRO", 40, "Bairro", true), tipo(TipoCampo::Valor, "FRETE", "Frete")},
        .lista = &listaBairros(),
        .validaRegistro = validaBairro,
        .registraMudanca = registraEmpresa,
    };
    return d;
}

const DescricaoCadastro &descricaoTiposOperacao()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadTipoOP"),
        .titulo = QStringLiteral("Cadastro de Tipos de Operações"),
        .tabela = QStringLiteral("CDOPERC"),
        .entidade = QStringLiteral("Tipo de operação;o"),
        .chave = codigo("CODOPER", 3, "Código"),
        .campos = juntos({
            {lado(texto("DESCRICAO", 50, "Descrição", true)), lado(marca("ATIVO", "Ativo")),
             // Each kind shown with its meaning: a bare "9" or "C" says nothing to the clerk.
             listado(limitado(texto("TPOPERACAO", 1, "Tipo de Operação", true),
                              {"1", "2", "3", "4", "9", "A", "B", "C", "D"},
                              "Tipo de operação inválido. Use:\r1 - Serviço\r2 - Venda\r3 - Revenda\r"
                              "4 - Revenda/Serviço\r9 - Entrada de Mercadorias\rA - Ent. Via Doc. Próprio\r"
                              "B - Outras Saídas\rC - Nota de Complemento\rD - Nota de Compl. de Entr."),
                     {"1", "2", "3", "4", "9", "A", "B", "C", "D"},
                     {"1 - Serviço", "2 - Venda", "3 - Revenda", "4 - Revenda/Serviço",
                      "9 - Entrada de Mercadorias", "A - Ent. Via Doc. Próprio", "B - Outras Saídas",
                      "C - Nota de Complemento", "D - Nota de Compl. de Entr."}),
             lado(texto("NOP", 9, "CFOP (####/####)")), lado(texto("NOP2", 9, "CFOP 2 (####/####)"))},
            grupo("Integrações",
                  {marca("ATUALEST", "Atualiza Estoque"), marca("GERAREC", "Gera Contas a Receber"),
                   marca("GERAPAGAR", "Gera Contas a Pagar"), marca("GERACTB", "Gera Lançamentos Contábeis"),
                   limitado(
                       texto("GERALIVROS", 1, "Gera Livros Fiscais"), {"", "0", "1", "2", "N"},
                       "Geração de livros fiscais inválida. Use 0 ou 1 (gera os livros), 2 ou N (não gera)."),
                   lado(marca("GERALIVROIPI", "Gera Livro de IPI")),
                   limitado(texto("INTCXA", 1, "Integra Caixa"), {"", "1", "2", "3"},
                            "Integração com o caixa inválida. Use:\r1 - Nunca Integra\r2 - Sempre Integra\r"
                            "3 - Solicita Confirmação"),
                   lado(marca("MAPAVENDA", "Conta como Venda"))}),
            grupo("Consignação e Devolução",
                  {lado(marca("ENTCONSIG", "Entrada de Consignação")),
                   marca("SAIDCONSIG", "Saída de Consignação"), marca("DEVCONSIG", "Devolução de Consig."),
                   marca("FATURAMENTOCONSIGNACAO", "Faturamento Consig."),
                   marca("FATMERCCONSIG", "Fat. Mercadoria Consignada"),
                   marca("DEVCONSIGNAOVEND", "Dev. Consig. Não Vend"),
                   marca("DEVVENDA", "Devolução de Venda"), marca("DEVCMP", "Devolução de Compra"),
                   marca("ABATEFINANCEIRODEVOLUCAONF", "Abate o Financeiro na Devolução")}),
            grupo("Impostos", {marca("ICMS", "ICMS"), marca("IPI", "IPI"),
                               marca("ICMSBASEREDUZIDA", "ICMS com Base Reduzida"),
                               marca("FRETEINCIDEICMS", "Frete incide sobre o ICMS"),
                               marca("IPIINCIDEFRETE", "IPI incide sobre o Frete"),
                               marca("IPIBASEST", "IPI na Base da ST"),
                               marca("IPISEMPREBASEICM", "IPI sempre na Base do ICMS"),
                               marca("OUTRASDESPESASTRIBUTADAS", "Outras Despesas Tributadas")}),
            grupo(
                "Nota Fiscal e Outros",
                {lado(marca("GRAVACUSTO", "Grava Custo")), marca("IMPRIMENF", "Imprime NF"),
                 marca("IPINFNAODESTACA", "Não Destaca IPI na NF"),
                 marca("STNFNAODESTACA", "Não Destaca ST na NF"),
                 marca("SUBSTRIBMANUAL", "Substituição Tributária Manual"),
                 marca("INFOBSLIVROFISCAL", "Informa Observação do Livro Fiscal"),
                 marca("INFCONTACXA", "Informa Conta Caixa"), marca("BAIXAORC", "Baixa Orçamento"),
                 marca("SOLICITAINSSRETIDO", "Solicita INSS Retido"), marca("ISENCAOISS", "Isenção de ISS"),
                 marca("SOMENTEIMPORTACAO", "Somente Importação"), marca("USASUSNF", "Usa SUS na NF"),
                 limitado(texto("NFEAJUSTE", 1, "NF-e de Ajuste"), {"", "0", "1", "2", "3"},
                          "NF-e de ajuste inválida. Use:\r0 - Não Utiliza\r1 - Transferência de Crédito\r"
                          "2 - ICMS ST de Transporte\r3 - Apropriação Crédito de ICMS do Ativo Permanente"),
                 limitado(inteiro("TRANSFENTREFILIAIS", 1, "Transferência entre Filiais (1 = Sim)"),
                          {"", "0", "1"}, "Transferência entre filiais inválida. Use 1 (sim) ou 0 (não).")}),
            {texto("OBSERVACAO", 250, "Observação")},
        }),
        .lista = &listaTiposOperacao(),
        .propoeCodigo = true,
        .registraMudanca = registraEmpresa,
    };
    return d;
}

const DescricaoCadastro &descricaoFormasPgto()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadForma"),
        .titulo = QStringLiteral("Cadastro de Formas de Pagamento"),
        .tabela = QStringLiteral("FORPGTO"),
        .entidade = QStringLiteral("Forma de pagamento;a"),
        .chave = codigo("CODFORMA", 2, "Código"),
        .campos = {texto("DESCFORMA", 40, "Descrição", true),
                   limitado(inteiro("TIPOPAGTO", 1, "Tipo de Pagamento"),
                            {"", "0", "1", "2", "3", "4", "5", "6"},
                            "Tipo de pagamento inválido. Use:\r0 - Todas as formas\r1 - Dinheiro\r"
                            "2 - Convênio\r3 - Financiamento\r4 - Cheque\r5 - Contas a Receber\r"
                            "6 - Depósito Bancário")},
        .lista = &listaFormasPgto(),
        .registraMudanca = registraEmpresa,
    };
    return d;
}

const DescricaoCadastro &descricaoCausas()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("FCdCausa"),
        .titulo = QStringLiteral("Movimento -> Inventário/Causa do Inventário"),
        .tabela = QStringLiteral("CAUSINV"),
        .entidade = QStringLiteral("Causa;a"),
        .chave = codigo("CODCAUSA", 3, "Código"),
        .campos = {texto("DESCRICAO", 40, "Descrição", true)},
        .lista = &listaCausas(),
        .registraMudanca = registraEmpresa,
    };
    return d;
}

const DescricaoCadastro &descricaoFiliais()
{
    // PATH, LOGOFILIAL, ORDEMLMC, GERAARQECF and CAMINHOTXTECF have editors of their own elsewhere.
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadFili"),
        .titulo = QStringLiteral("Cadastro de Filiais"),
        .tabela = QStringLiteral("FILIAIS"),
        .entidade = QStringLiteral("Filial;a"),
        .chave = codigo("CODEMPRESA", 2, "Código"),
        .campos = juntos({
            {lado(texto("NOMEEMPRESA", 50, "Nome", true)), texto("RAZAOSOCIAL", 60, "Razão Social"),
             lado(marca("FILIALATIVA", "Filial Ativa"))},
            grupo("Documentos",
                  {tipo(TipoCampo::Cnpj, "CGC", "CNPJ"), lado(texto("INSCEST", 20, "Inscrição Estadual")),
                   lado(texto("INSCMUNICIPAL", 20, "Inscrição Municipal")),
                   // The NF-e names the branch's main activity; none is refused before the invoicing.
                   lado(texto("CNAE", 7, "CNAE"))}),
            grupo("Endereço",
                  {texto("ENDERECO", 60, "Endereço"), lado(texto("NUMERO", 10, "Número")),
                   texto("BAIRRO", 40, "Bairro"), texto("CIDADE", 40, "Cidade"),
                   cidadePorIbge(pesquisa("CODCIDADE", 5, "Código da Cidade", pesquisaCidades())),
                   estadoCadastrado(texto("ESTADO", 2, "Estado", true), shell::kMsgEstadoNaoCadastrado),
                   lado(tipo(TipoCampo::Cep, "CEP", "CEP")), lado(texto("TELEFONE", 20, "Telefone"))}),
            grupo("Contabilidade e Período Fiscal",
                  {lado(texto("MASCARACTB", 20, "Máscara Contábil")),
                   tipo(TipoCampo::Data, "LANCINICIO", "Lançamentos Contábeis de"),
                   lado(tipo(TipoCampo::Data, "LANCFIM", "até")),
                   tipo(TipoCampo::Data, "ABERTOINIFISC", "Período Fiscal Aberto de"),
                   lado(tipo(TipoCampo::Data, "ABERTOFIMFISC", "até"))}),
            grupo("Notas Fiscais",
                  {texto("SERIEFILIAIS", 3, "Série das Notas Fiscais"),
                   lado(texto("SERIEFILIAISSERVICO", 3, "Série das Notas de Serviço")),
                   lado(texto("SERIESINTEGRA", 3, "Série Sintegra")),
                   lado(texto("SERIESINTEGRAD", 3, "Série Sintegra D")),
                   texto("CFOPNOTASERIED", 4, "CFOP das Notas Série D"), lado(marca("USARIPI", "Usa IPI")),
                   texto("DADOSADICNF", 250, "Dados Adicionais da NF"),
                   lado(texto("OBSERVACAONF", 250, "Observação da NF")),
                   pesquisa("CODEMPRESAMVGERAL", 2, "Filial do Movimento Geral", pesquisaFiliais())}),
            grupo("Registro e Responsáveis", {texto("REGISTROJUNTA", 30, "Registro na Junta Comercial"),
                                              lado(texto("SOCIOPRINCIPAL", 60, "Sócio Principal")),
                                              lado(texto("CPFPRINCIPAL", 20, "CPF do Sócio")),
                                              texto("NOMECONTADORPRINCIPAL", 60, "Contador"),
                                              lado(texto("CRCPRINCIPAL", 20, "CRC do Contador"))}),
        }),
        .lista = &listaFiliais(),
        .validaRegistro = validaFilial,
        .registraMudanca = registraFilial,
    };
    return d;
}

const DescricaoCadastro &descricaoCfop()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadCfop"),
        .titulo = QStringLiteral("Cadastro de CFOP"),
        .tabela = QStringLiteral("CFOP"),
        .entidade = QStringLiteral("CFOP;o"),
        .chave = codigo("CFOP", 4, "CFOP"),
        .campos = {texto("DESCRICAO", 250, "Descrição", true),
                   marca("GERARRECEBERCFOP", "Gera Contas a Receber")},
        .lista = &listaCfop(),
    };
    return d;
}

const DescricaoCadastro &descricaoTiposDocumento()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadTipoDoc"),
        .titulo = QStringLiteral("Cadastro de Tipos de Documento"),
        .tabela = QStringLiteral("TIPODOC"),
        .entidade = QStringLiteral("Tipo de documento;o"),
        .chave = texto("TIPODOCTO", 2, "Tipo"),
        .campos = {texto("DESCTIPO", 30, "Descrição", true)},
        .lista = &listaTiposDocumento(),
    };
    return d;
}

const DescricaoCadastro &descricaoTiposLancamento()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadTipoLan"),
        .titulo = QStringLiteral("Cadastro de Tipos de Lançamento Bancário"),
        .tabela = QStringLiteral("TIPOLAN"),
        .entidade = QStringLiteral("Tipo de lançamento;o"),
        .chave = texto("CODIGO", 3, "Código"),
        .campos = {texto("DESCRICAO", 40, "Descrição", true),
                   limitado(texto("TIPO", 1, "Débito/Crédito (D/C)", true), {"D", "C"},
                            "Tipo de lançamento inválido. Use D (débito) ou C (crédito).")},
        .lista = &listaTiposLancamento(),
    };
    return d;
}

const DescricaoCadastro &descricaoHistoricos()
{
    static const DescricaoCadastro d{
        .nomeForm = QStringLiteral("CadHistCtb"),
        .titulo = QStringLiteral("Cadastro de Históricos Contábeis"),
        .tabela = QStringLiteral("HISTCTB"),
        .entidade = QStringLiteral("Histórico;o"),
        .chave = codigo("CODIGOHIS", 5, "Código"),
        .campos = {texto("DESCRICAO", 100, "Histórico (* marca o texto variável)", true)},
        .lista = &listaHistoricos(),
    };
    return d;
}

std::vector<const DescricaoCadastro *> cadastrosEmpresa()
{
    return {&descricaoEstados(),    &descricaoBairros(),        &descricaoTiposOperacao(),
            &descricaoFormasPgto(), &descricaoCausas(),         &descricaoFiliais(),
            &descricaoCfop(),       &descricaoTiposDocumento(), &descricaoTiposLancamento(),
            &descricaoHistoricos()};
}

shell::Recusa FValidaFilial(db::Conexao &conexao, Registro &r)
{
    // The states are seeded in capitals; "mg" is the same state.
    const QString estado = textoDe(r, "ESTADO").toUpper();
    if (!estado.isEmpty()) {
        if (!FEstadoCadastrado(conexao, estado))
            return shell::recusaDoRegistro(shell::kMsgEstadoNaoCadastrado, QStringLiteral("ESTADO"));
        r[QStringLiteral("ESTADO")] = estado;
    }
    const std::pair<const char *, const char *> periodos[] = {{"LANCINICIO", "LANCFIM"},
                                                              {"ABERTOINIFISC", "ABERTOFIMFISC"}};
    for (const auto &[inicio, fim] : periodos) {
        const QDate de = dataDe(r, inicio), ate = dataDe(r, fim);
        if (de.isValid() && ate.isValid() && de > ate)
            return shell::recusaDoRegistro(
                QStringLiteral("A data inicial do período não pode ser maior que a data final!"),
                QLatin1String(inicio));
    }
    return {};
}

QString FValidaBairro(db::Conexao &conexao, const Registro &r)
{
    const auto repetido = conexao.consultar(
        QStringLiteral(
            "SELECT 1 AS X FROM BAIRROS WHERE CODCIDADE = :PCODCIDADE AND NOMEBAIRRO = :PNOMEBAIRRO "
            "AND CODBAIRRO IS DISTINCT FROM :PCODBAIRRO"),
        {{QStringLiteral("PCODCIDADE"), textoDe(r, "CODCIDADE")},
         {QStringLiteral("PNOMEBAIRRO"), textoDe(r, "NOMEBAIRRO")},
         {QStringLiteral("PCODBAIRRO"),
          textoDe(r, "CODBAIRRO").isEmpty() ? db::Nulo : db::Valor(textoDe(r, "CODBAIRRO"))}});
    return repetido.vazio() ? QString() : QStringLiteral("Bairro já cadastrado nesta cidade!");
}

void PRegistraMudanca(db::Conexao &conexao, const shell::Sessao &sessao, const DescricaoCadastro &d,
                      const Registro &r, const QString &acao)
{
    const QString valorChave = textoDe(r, d.chave.campo);
    QString entidade, genero;
    shell::PSeparaEntidade(d.entidade, entidade, genero);
    shell::PGravaMovLogDbx(conexao, sessao, d.tabela, valorChave, acao,
                           entidade + QStringLiteral(" ") + valorChave);
    if (!sessao.UsarIntegracao)
        return;
    shell::PGravaMvInteg(conexao, d.tabela, valorChave + QLatin1Char(';'), acao, camposIntegracao(d, r, acao),
                         entidade);
}

} // namespace cadastros
