#pragma once

#include "clients/CadClie.h"
#include "printing/PrintFast.h"

#include <QString>

#include <utility>
#include <vector>

namespace shell {
struct Sessao;
}

// The one-page text sheet of the client on screen, "Relatório de Cliente".
namespace clientes {

struct EnderecoFicha
{
    QString endereco, cep, bairro, cidade, estado;
};

// What the sheet prints, as the form shows it.
struct FichaCliente
{
    QString codigo, nome, dtNascimento, tipoPessoa, cgccpf, inscEst, dtCadastro, dtValCad, limite, fantasia;
    EnderecoFicha principal;
    QString fone, fax, contato, email, homePage, observacao;
    std::vector<std::pair<QString, QString>> camposLivres; // caption, value (the filled ones)
    std::vector<std::pair<QString, QString>> descricoes;   // "Status........: " ..., the shown ones
    bool fornecedorVisivel = false;
    QString codFornec, nomeFornec;
    EnderecoFicha cobranca, entrega;
    std::vector<std::pair<QString, QString>> dependentes; // name, relationship
};

// The sheet of a shown client: city names of CIDADES, descriptions of its coded fields, the
// supplier's name, the free fields' captions of PARACAD and its dependants (DEPENDENTE).
FichaCliente FMontaFichaCliente(db::Conexao &conexao, const VisaoCliente &v, bool fornecedorVisivel);

// Header and lines of the sheet (80 columns); the caller starts and ends the job.
void PPreparaFichaCliente(impressao::TPrintFast &pf, const shell::Sessao &sessao);
void PImprimeCliente(impressao::TPrintFast &pf, const FichaCliente &f);

} // namespace clientes
