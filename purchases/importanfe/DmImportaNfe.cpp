#include "purchases/importanfe/DmImportaNfe.h"

#include "products/Produto.h"
#include "products/RelProdFornec.h"
#include "registers/CidadeImportada.h"
#include "registers/TransportadoraImportada.h"
#include "shell/db/Conexao.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "suppliers/AcessoFornecedor.h"
#include "suppliers/CompletaFornecedor.h"
#include "suppliers/Fornecedores.h"

#include <QFile>

namespace compras {

Decimal FValorNFe(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return Decimal(0);
    if (const std::optional<Decimal> v = Decimal::deTexto(t))
        return *v;
    throw shell::ErroNegocio(QStringLiteral("Valor inválido na NF-e: \"%1\".").arg(t));
}

QString FMensagemNfeJaImportada()
{
    return QStringLiteral("NF-e já importada.");
}

QString FDocumentoLimpo(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.remove(QLatin1Char('-'));
    t.remove(QLatin1Char('/'));
    return t;
}

QString FMensagemEmitenteSemCodigo(const QString &documento)
{
    return QStringLiteral(
               "O emitente da NF-e (CNPJ/CPF %1) não está cadastrado como fornecedor e os códigos de "
               "fornecedor são digitados.\rCadastre o fornecedor antes de importar a nota.")
        .arg(documento);
}

QString TDmImpNfe::PCadastraEmitente(const shell::Sessao &sessao, TClassNFeImportaXML &leitor)
{
    const QString cnpj = FDocumentoLimpo(leitor.FEmitCNPJ()), cpf = FDocumentoLimpo(leitor.FEmitCPF());
    if (cnpj.isEmpty() && cpf.isEmpty())
        return {};
    // One rule for the registration and the links: the CNPJ first, then the CPF.
    if (!cnpj.isEmpty())
        if (const QString c = fornecedores::FCodigoPorDocumento(m_conexao, cnpj); !c.isEmpty())
            return PGravaFornecedor(sessao, c, cnpj, QStringLiteral("J"), leitor);
    if (!cpf.isEmpty()) {
        const QString c = fornecedores::FCodigoPorDocumento(m_conexao, cpf);
        return PGravaFornecedor(sessao, c, cpf, QStringLiteral("F"), leitor);
    }
    return PGravaFornecedor(sessao, {}, cnpj, QStringLiteral("J"), leitor);
}

QString TDmImpNfe::PGravaFornecedor(const shell::Sessao &sessao, const QString &codFornec,
                                    const QString &cgcCpf, const QString &pessoaFJ,
                                    TClassNFeImportaXML &leitor)
{
    shell::exigeTransacao(m_conexao, QStringLiteral("PGravaFornecedor"));
    const QString rua = leitor.FEmitXLgr().trimmed();
    const QString endereco =
        rua.isEmpty() ? QString() : rua + QStringLiteral(", ") + leitor.FEmitNro().trimmed();
    const QString nome = leitor.FEmitXNome().trimmed(), fantasia = leitor.FEmitXFant().trimmed();
    const QString cidade =
        cadastros::PGravaCidadeMunicipio(m_conexao, leitor.FEmitCMun(), leitor.FEmitXMun(), leitor.FEmitUF());
    if (!codFornec.isEmpty()) {
        fornecedores::PCompletaFornecedor(m_conexao, codFornec,
                                          {{QStringLiteral("NOME"), nome},
                                           {QStringLiteral("NOMEFANTASIA"), fantasia},
                                           {QStringLiteral("ENDERECO"), endereco},
                                           {QStringLiteral("BAIRRO"), leitor.FEmitXBairro()},
                                           {QStringLiteral("ESTADO"), leitor.FEmitUF()},
                                           {QStringLiteral("CEP"), FDocumentoLimpo(leitor.FEmitCEP())},
                                           {QStringLiteral("FONE"), FDocumentoLimpo(leitor.FEmitFone())},
                                           {QStringLiteral("INSCEST"), FDocumentoLimpo(leitor.FEmitIE())},
                                           {QStringLiteral("PESSOA_FJ"), pessoaFJ},
                                           // A registered supplier keeps the city it has.
                                           {QStringLiteral("CODCIDADE"), cidade}});
        return codFornec;
    }
    const fornecedores::ParametrosFornecedor p = fornecedores::FCarregaParametrosFornecedor(m_conexao);
    if (p.codFornecEmp == QLatin1String("M"))
        throw shell::ErroNegocio(FMensagemEmitenteSemCodigo(cgcCpf));
    fornecedores::FornecedorModelo f;
    const auto texto = [](const QString &v, int largura) { return db::Valor(v.trimmed().left(largura)); };
    f.valores = {{QStringLiteral("NOME"), texto(nome, 50)},
                 {QStringLiteral("NOMEFANTASIA"), texto(fantasia.isEmpty() ? nome : fantasia, 40)},
                 {QStringLiteral("ENDERECO"), texto(endereco, 50)},
                 {QStringLiteral("BAIRRO"), texto(leitor.FEmitXBairro(), 30)},
                 {QStringLiteral("ESTADO"), texto(leitor.FEmitUF(), 2)},
                 {QStringLiteral("CEP"), texto(FDocumentoLimpo(leitor.FEmitCEP()), 8)},
                 {QStringLiteral("FONE"), texto(FDocumentoLimpo(leitor.FEmitFone()), 15)},
                 {QStringLiteral("INSCEST"), texto(FDocumentoLimpo(leitor.FEmitIE()), 15)},
                 {QStringLiteral("CGCCPF"), texto(cgcCpf, 14)},
                 {QStringLiteral("PESSOA_FJ"), texto(pessoaFJ, 1)}};
    if (!cidade.isEmpty())
        f.valores[QStringLiteral("CODCIDADE")] = cidade;
    return fornecedores::PGravaFornecedor(m_conexao, sessao, p, f, QStringLiteral("I"));
}

QString TDmImpNfe::PGravaTransportadora(TClassNFeImportaXML &leitor)
{
    shell::exigeTransacao(m_conexao, QStringLiteral("PGravaTransportadora"));
    const QString cnpj = FDocumentoLimpo(leitor.FTranspCNPJ()), cpf = FDocumentoLimpo(leitor.FTranspCPF());
    if (cnpj.isEmpty() && cpf.isEmpty())
        return {};
    cadastros::TransportadoraNFe t;
    t.cgcCpf = cnpj.isEmpty() ? cpf : cnpj;
    t.pessoaFJ = cnpj.isEmpty() ? QStringLiteral("F") : QStringLiteral("J");
    t.nome = leitor.FTranspXNome();
    t.endereco = leitor.FTranspXEnder();
    // The state registration stored as the supplier's is: digits and letters only.
    t.inscEst = FDocumentoLimpo(leitor.FTranspIE());
    t.estado = leitor.FTranspUF();
    t.codCidade = cadastros::PGravaCidadeMunicipio(m_conexao, {}, leitor.FTranspXMun(), leitor.FTranspUF());
    return cadastros::PGravaTransportadoraImportada(m_conexao, t);
}

bool TDmImpNfe::FConfereTotais(TClassNFeImportaXML &leitor)
{
    Decimal ipi(0), st(0), produtos(0);
    for (int i = 0; i < leitor.FDetCount(); ++i) {
        ipi += FValorNFe(leitor.FDetIPIVIPI(i));
        st += FValorNFe(leitor.FDetICMS10VICMSST(i)) + FValorNFe(leitor.FDetICMS30VICMSST(i)) +
              FValorNFe(leitor.FDetICMS60VICMSST(i)) + FValorNFe(leitor.FDetICMS70VICMSST(i)) +
              FValorNFe(leitor.FDetICMS90VICMSST(i));
        const Decimal unitario = FValorNFe(leitor.FDetVUnCom(i));
        produtos +=
            leitor.FDetQCom(i).trimmed().isEmpty() ? unitario : unitario * FValorNFe(leitor.FDetQCom(i));
    }
    const Decimal tolerancia = Decimal::deEscalado(1, 2);
    const auto perto = [&](const QString &total, const Decimal &calculado) {
        return total.trimmed().isEmpty() || (FValorNFe(total) - calculado).abs() <= tolerancia;
    };
    if (!perto(leitor.FTotalVIPI(), ipi) || !perto(leitor.FTotalVST(), st))
        return false;
    // The discount and the insurance belong to the invoice's total as much as the freight does.
    const Decimal nota = produtos + st + ipi + FValorNFe(leitor.FTotalVFrete()) +
                         FValorNFe(leitor.FTotalVSeg()) + FValorNFe(leitor.FTotalVOutro()) -
                         FValorNFe(leitor.FTotalVDesc());
    return perto(leitor.FTotalVNF(), nota);
}

QString TDmImpNfe::FCFOPsEntrada(TClassNFeImportaXML &leitor)
{
    QStringList cfops;
    for (int i = 0; i < leitor.FDetCount(); ++i) {
        const QString cfop = leitor.FDetCFOP(i).trimmed();
        if (cfop.isEmpty() || !cfop.at(0).isDigit())
            continue;
        const QString entrada = QString::number(cfop.at(0).digitValue() - 4) + cfop.mid(1, 3);
        if (!cfops.contains(entrada))
            cfops << entrada;
    }
    return cfops.join(QLatin1Char('/'));
}

void TDmImpNfe::PGravaNfeImportada(const QString &codEmpresa, const QString &codFornec,
                                   OperacaoNfeImportada operacao, const QByteArray &xml,
                                   const QString &numeroNf)
{
    shell::exigeTransacao(m_conexao, QStringLiteral("PGravaNfeImportada"));
    const QString e = codEmpresa.left(2), f = codFornec.left(6), n = numeroNf.left(7);
    if (operacao == OperacaoNfeImportada::Exclusao) {
        m_conexao.executar(
            QStringLiteral(
                "DELETE FROM NFEIMPORTADAS WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
            {{QStringLiteral("E"), e}, {QStringLiteral("F"), f}, {QStringLiteral("N"), n}});
        return;
    }
    // The key makes a re-import of the same invoice replace the stored file, never add a second row.
    try {
        m_conexao.executar(
            QStringLiteral("UPDATE OR INSERT INTO NFEIMPORTADAS (CODEMPRESA, CODFORNEC, NUMERONF, "
                           "XMLIMPORTADO) VALUES (:E, :F, :N, :X) MATCHING (CODEMPRESA, CODFORNEC, "
                           "NUMERONF)"),
            {{QStringLiteral("E"), e},
             {QStringLiteral("F"), f},
             {QStringLiteral("N"), n},
             {QStringLiteral("X"), xml}});
    } catch (const db::ErroChaveDuplicada &) {
        // Inserted meanwhile by a workstation importing the same invoice: this import is the second.
        throw shell::ErroNegocio(FMensagemNfeJaImportada());
    }
}

void TDmImpNfe::PGravaNfeImportadaArquivo(const QString &codEmpresa, const QString &codFornec,
                                          const QString &arquivoXml, const QString &numeroNf)
{
    QFile f(arquivoXml);
    if (!f.open(QIODevice::ReadOnly))
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível ler o arquivo da NF-e: %1").arg(arquivoXml));
    PGravaNfeImportada(codEmpresa, codFornec, OperacaoNfeImportada::Inclusao, f.readAll(), numeroNf);
}

void TDmImpNfe::PGravaRelPrFo(TClassNFeImportaXML &leitor, const std::vector<ItemMapeado> &mapa,
                              const QString &codFornec)
{
    shell::exigeTransacao(m_conexao, QStringLiteral("PGravaRelPrFo"));
    if (codFornec.trimmed().isEmpty())
        return;
    for (int i = 0; i < leitor.FDetCount(); ++i) {
        const QString produto = leitor.FDetCProd(i).trimmed();
        if (PBuscaDadosProduto(mapa, produto, QLatin1Char('P')).isEmpty())
            continue;
        produtos::PVinculaFornecedorCompra(m_conexao, produto, codFornec,
                                           PBuscaDadosProduto(mapa, produto, QLatin1Char('R')));
    }
}

TDmImpNfe::Cadastrados TDmImpNfe::PAtualizaCadastros(const shell::Sessao &sessao, TClassNFeImportaXML &leitor,
                                                     const std::vector<ItemMapeado> &mapa)
{
    Cadastrados c;
    c.codFornec = PCadastraEmitente(sessao, leitor);
    PGravaRelPrFo(leitor, mapa, c.codFornec);
    c.codTranspt = PGravaTransportadora(leitor);
    return c;
}

QString TDmImpNfe::PBuscaRelPrFo(const QString &codProdFornec, const QString &codFornec, QChar tipo)
{
    const QString produto = produtos::FProdutoDoCodigoFornecedor(m_conexao, codProdFornec, codFornec);
    if (produto.isEmpty())
        return {};
    if (tipo == QLatin1Char('P'))
        return produto;
    if (tipo == QLatin1Char('R'))
        return codProdFornec.trimmed();
    return {};
}

bool TDmImpNfe::FExisteProduto(const QString &codProd)
{
    return produtos::FLeProduto(m_conexao, shell::FZeroEsquerda(codProd.trimmed(), 6)).has_value();
}

QString TDmImpNfe::PBuscaUnidadeEntrada(const QString &codProd)
{
    const auto p = produtos::FLeProduto(m_conexao, shell::FZeroEsquerda(codProd.trimmed(), 6));
    return p ? p->unidadeEnt.trimmed() : QString();
}

QString TDmImpNfe::PBuscaDadosProduto(const std::vector<ItemMapeado> &dados, const QString &produto,
                                      QChar tipo)
{
    for (const ItemMapeado &i : dados) {
        if (i.produto != produto)
            continue;
        if (tipo == QLatin1Char('P'))
            return i.produto;
        if (tipo == QLatin1Char('R'))
            return i.referencia;
        if (tipo == QLatin1Char('T'))
            return i.tpFisc;
        return {};
    }
    return {};
}

} // namespace compras
